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
