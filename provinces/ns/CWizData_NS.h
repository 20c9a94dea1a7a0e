#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Nova Scotia answers of the provincial interview: whether the person claims the low-income
// tax reduction and the children counted for it, mirrored from NS428 on every pass, so not
// registered fields. The four amounts are kept for the interview's layout; nothing sets them.
class CWizData_NS : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_NS();
    ~CWizData_NS() override;

    // An amount below zero becomes zero.
    int Calculate02() override;

    CFloatField m_dAmount1 {};
    CFloatField m_dAmount2 {};
    CFloatField m_dAmount3 {};
    CFloatField m_dAmount4 {};
    CBoolField m_bClaimLowIncCredit {FieldOptions().defaultValue(1)};
    CFloatField m_dDepChildren {};
};
