#include "SFDBarcodeFixedData.h"

SFDBarcodeFixedData::SFDBarcodeFixedData()
{
    webSiteCount.SetAllCharsTo(' ');
    webAddress1.SetAllCharsTo(' ');
    webAddress2.SetAllCharsTo(' ');
    webIncomePercent.SetAllCharsTo(' ');
}

SFDBarcodeFixedData::~SFDBarcodeFixedData() = default;
