#pragma once

#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"

// Returns that may file by barcode whose lines the barcode has been seen to carry otherwise than
// the paper prints them.

// A true non-resident with a partnership in British Columbia (60,000 of business income, box
// 104) and a T4 of Ontario (40,000): T2203 gives British Columbia 60 % and Ontario 40 %, and
// nothing to the column outside Canada.
inline IndividualTaxData &buildPartnershipBesideT4Return(CFamilyTaxData &family)
{
    IndividualTaxData &filer = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEligibleReturn(filer, Province::NonResident);
    dynamic_cast<TaxData_T1New &>(*filer.GetFormData(Form::T1, false)).fld_177 = 0;
    auto &slip = dynamic_cast<TaxData_Slip_T5013 &>(*filer.NewSlipData(Slip::T5013, 0, 0)->data);
    slip.box_name = "Lakeshore Ventures LP";
    slip.box_104 = 60000.0;
    slip.box_placeOfBusiness = Province::BC;
    addT4(filer, 40000.0, 0.0, 0.0, Province::ON);
    return filer;
}

// A resident of Quebec with a T4 of Quebec (50,000, QPP 2,000 in box 17, PPIP 247.00 in box 55),
// a T4 of Ontario (10,000, CPP 500 in box 16, no PPIP premium withheld) and a business in
// Montreal of 20,000: lines 31205, 31210 and 31215 all hold an amount.
inline IndividualTaxData &buildQuebecPpipReturn(CFamilyTaxData &family)
{
    IndividualTaxData &filer = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEligibleReturn(filer, Province::QC);
    CTaxData_Form *inQuebec = addT4(filer, 50000.0, 0.0, 0.0, Province::QC);
    setAmount(inQuebec, "box_17", 2000.0);
    setAmount(inQuebec, "box_55", 247.0);
    addT4(filer, 10000.0, 500.0, 0.0, Province::ON);
    auto &business = dynamic_cast<TaxData_T2125_New &>(
        *filer.NewFormDataItem(Form::T2125, 0, true, 0, true)->data);
    business.fld_IsBusiOrProf = 0;
    business.fld_postcode.value = "H2Y 1C6";
    business.m_wsBusiSales.fld_ws_a = 20000.0;
    return filer;
}

// A true non-resident with a T4 of Ontario (30,000) who typed the PPIP lines of the T1 that a
// return of his kind is not given: 31205 120.00, 31210 49.40 and 31215 98.80.
inline IndividualTaxData &buildTypedPpipReturn(CFamilyTaxData &family)
{
    IndividualTaxData &filer = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEligibleReturn(filer, Province::NonResident);
    auto &t1 = dynamic_cast<TaxData_T1New &>(*filer.GetFormData(Form::T1, false));
    t1.fld_177 = 0;
    addT4(filer, 30000.0, 0.0, 0.0, Province::ON);
    typeAmount(&t1, "fld_375", 120.0);
    typeAmount(&t1, "fld_376", 49.4);
    typeAmount(&t1, "fld_378", 98.8);
    return filer;
}
