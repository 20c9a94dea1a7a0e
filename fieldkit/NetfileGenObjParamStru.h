#pragma once

#include "CString.h"
#include "EnumTypes.h"

#include <map>

// One line written to a barcode record: its kind and value.
struct STRUCT_NETFILE_TIA_FIELD_TYPE
{
    enum Kind { Dollar = 1, DollarCent = 2, Numeric = 3, Text = 4 };

    int m_nType = Dollar;
    double m_dValue = 0.0;
    int m_nValue = 0;
    CString m_szValue;
};

// The parameter record of CTaxData_Form::WriteNetfile: purpose, output mode, and the map of the
// line codes written so far, ordered by code.
struct NetfileGenObjParamStru
{
    enum Mode { ModeText = 1, ModeBarcode = 2 };

    unsigned char m_nPurpose = Purpose::Netfile;
    unsigned char m_nMode = ModeBarcode;
    CString *m_pText = nullptr;
    int *m_pCount = nullptr;
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> *m_pFieldMap = nullptr;
    int m_nT2209Index = 0;
    // Amounts left out because they lie outside the amount range.
    int m_nAmountsOutOfRange = 0;
};
