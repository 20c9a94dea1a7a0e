#include "DataAFR.h"

DataAFR::DataAFR() = default;

DataAFR::~DataAFR() = default;

bool DataAFR::allowApplySlip(ENUMTYPE_SLIP slipId) const
{
    if (allowAll())
        return true;
    const CBoolField *box = nullptr;
    switch (slipId) {
    case 1:
        box = &fld_bT4;
        break;
    case 2:
        box = &fld_bT4A;
        break;
    case 3:
        box = &fld_bT4AP;
        break;
    case 4:
        box = &fld_bT4RSP;
        break;
    case 5:
        box = &fld_bT4E;
        break;
    case 6:
        box = &fld_bT4AOAS;
        break;
    case 7:
        box = &fld_bT4RIF;
        break;
    case 8:
        box = &fld_bT5;
        break;
    case 9:
        box = &fld_bT3;
        break;
    case 11:
        box = &fld_bT5007;
        break;
    case 17:
        box = &fld_bRC62;
        break;
    case 18:
        box = &fld_bRC210;
        break;
    case 19:
        box = &fld_bT5008;
        break;
    case 21:
        box = &fld_bMBSB;
        break;
    case 22:
        box = &fld_bPRPP;
        break;
    case 23:
        box = &fld_bT1204;
        break;
    case 25:
        box = &fld_bT2202;
        break;
    case 26:
        box = &fld_bT4FHSA;
        break;
    default:
        break;
    }
    return box && box->IsChecked();
}

bool DataAFR::allowInstalment() const
{
    return allowAll() || fld_bInstalment.IsChecked();
}

bool DataAFR::allowTuition() const
{
    return allowAll() || fld_bTuition.IsChecked();
}

bool DataAFR::allowRRSPContribution() const
{
    return allowAll() || fld_bRRSPContribution.IsChecked();
}

bool DataAFR::allowRRSPLimit() const
{
    return allowAll() || fld_bRRSPLimit.IsChecked();
}

bool DataAFR::allowHBPLLP() const
{
    return allowAll() || fld_bHBPLLP.IsChecked();
}
