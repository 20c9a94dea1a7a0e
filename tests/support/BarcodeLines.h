#pragma once

#include "CTaxData_Form.h"
#include "NetfileGenObjParamStru.h"

#include <map>

// The barcode lines a form writes, by line code, with their kind and value.
inline std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> barcodeLinesOf(CTaxData_Form &form)
{
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines;
    NetfileGenObjParamStru param;
    param.m_pFieldMap = &lines;
    form.WriteNetfile(0, param);
    return lines;
}

// Just the values, for comparing with a table.
inline std::map<int, double> barcodeValuesOf(CTaxData_Form &form)
{
    std::map<int, double> values;
    for (const auto &[code, entry] : barcodeLinesOf(form))
        values[code] = entry.m_dValue;
    return values;
}
