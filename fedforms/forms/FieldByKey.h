#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <string>

// Fields of a form's numbered rows, looked up by key. The key must be registered: the rows are
// the form's own, so a missing one is a programming error.
inline CFloatField &amountByKey(const CTaxData_Form &form, const std::string &key)
{
    return *static_cast<CFloatField *>(form.FindField(key));
}

inline CIntField &intByKey(const CTaxData_Form &form, const std::string &key)
{
    return *static_cast<CIntField *>(form.FindField(key));
}
