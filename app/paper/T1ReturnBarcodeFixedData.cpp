#include "T1ReturnBarcodeFixedData.h"

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(CString &code, const CString &unused)
    : m_strUnused(unused)
{
    softwareCode.SetValue(code);
}

T1ReturnBarcodeFixedData::~T1ReturnBarcodeFixedData() = default;
