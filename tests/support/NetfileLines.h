#pragma once

#include "CTaxData_Form.h"
#include "NetfileGenObjParamStru.h"

#include <map>
#include <sstream>
#include <string>

// The barcode lines a form writes, as the text each line code gets.
inline std::map<int, std::string> netfileLines(CTaxData_Form &form)
{
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);

    std::map<int, std::string> lines;
    std::istringstream in(text.toUtf8().constData());
    int code = 0;
    std::string value;
    while (in >> code) {
        std::getline(in >> std::ws, value);
        lines[code] = value;
    }
    return lines;
}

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
