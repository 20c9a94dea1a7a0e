#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CRateField.h"
#include "CString.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "RentalIncome.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

// T1159: the section 216 return for Canadian rental income of a non-resident.
class TaxData_T1159 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1159();
    ~TaxData_T1159() override;
    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // Fills the brackets shared by every T1159 once; the constructor calls it.
    static void initTaxStairs();
    // Tax on taxable income from the brackets, written into one column of the tax chart.
    int CalcFedTaxRaw();
    // The whole section 216 return, from net rental income to the refund or balance owing. Every
    // amount is kept to the cent; the driver passes true.
    int Calculate01(bool keepCents = true);
    // The claimed values of a person who files this return instead of a T1, by the T1's codes:
    // texts 1 (SIN), 11 (first name), 12 (last name), 17 (full name), 19 (phone); amounts 150,
    // 236, 260, 483, 484 and 485. False, with the output untouched, for any other code.
    bool getFedStringClaimed(int id, CString &out) const;
    bool getFedAmountClaimed(int id, double &out) const;
    // Lines 12599 and 12600 of a return that holds rental statements: their gross rents and net
    // rents, given by the calculation. Without a statement both stay as typed.
    void takeRentalStatements(const RentalIncome &rents);
    bool rentsFromStatements() const { return m_rentsFromStatements; }
    // Line 43700 of a return whose NR4 slips hold lines of rents or timber royalties: the tax
    // withheld on those lines, given by the calculation. Without such a line it stays as typed.
    void takeNR4Slips(bool any, double taxWithheld);
    bool taxWithheldFromSlips() const { return m_taxWithheldFromSlips; }

    // Identification.
    CStringField fld_FirstName {this, "fld_FirstName", 0, "", 80, FileVersion::First};
    CStringField fld_LastName {this, "fld_LastName", 0, "", 80, FileVersion::First};
    CStringField fld_Addr {this, "fld_Addr", 0, "", 80, FileVersion::First};
    CStringField fld_AddrCareOf {this, "fld_AddrCareOf", 0, "", 80, FileVersion::First};
    CStringField fld_LargerPOBox {this, "fld_LargerPOBox", 0, "", 80, FileVersion::First};
    CStringField fld_Addr_RR {this, "fld_Addr_RR", 0, "", 80, FileVersion::First};
    CStringField fld_LargerCity {this, "fld_LargerCity", 0, "", 80, FileVersion::First};
    CStringField fld_Province {this, "fld_Province", 0, "", 40, FileVersion::First};
    CStringField fld_Phone {this, "fld_Phone", 0, "", 80, FileVersion::First};
    CStringField fld_ProvinceResidence {
        this, "fld_ProvinceResidence", 0, "", 40, FileVersion::First};
    CStringField fld_PostCode {this, "fld_PostCode", 0, "", 80, FileVersion::First};
    CStringField fld_Country {this, "fld_Country", 0, "", 80, FileVersion::First};
    CStringField fld_SinNum {this, "fld_SinNum", 0, "", 80, FileVersion::First};
    CDateField fld_DOB {this, "fld_DOB", 0, 0};
    CIntField fld_nLanguage {this, "fld_nLanguage", -1, 0};
    CDateField fld_DOD {this, "fld_DOD", 0, 0};

    // Income, deductions and taxable income.
    CFloatField fld_TotalInc {this, "fld_TotalInc", 0.0, 0};
    CFloatField fld_NetInc {this, "fld_NetInc", 0.0, 0};
    CFloatField fld_150 {this, "fld_150", 0.0, 150};
    CFloatField fld_208 {this, "fld_208", 0.0, 208};
    CFloatField fld_230 {this, "fld_230", 0.0, 230};
    CFloatField fld_220 {this, "fld_220", 0.0, 220};
    CStringField fld_232_specify {this, "fld_232_specify", 0, "", 80, FileVersion::First};
    CFloatField fld_232 {this, "fld_232", 0.0, 232};
    CFloatField fld_233 {this, "fld_233", true, 0.0, 233, true, 0, 0, FileVersion::First};
    CFloatField fld_T1F260 {this, "fld_T1F260", 0.0, 0};

    // Federal tax on taxable income and its chart.
    CFloatField fld_fedtax_baseamt {this, "fld_fedtax_baseamt", 0.0, 0};
    CFloatField fld_after_baseamt {this, "fld_after_baseamt", 0.0, 0};
    CRateField fld_fedtax_rate {this, "fld_fedtax_rate", 0.0, 0};
    CFloatField fld_after_rate {this, "fld_after_rate", 0.0, 0};
    CFloatField fld_fedtax_basetax {this, "fld_fedtax_basetax", 0.0, 0};
    CFloatField fld_after_basetax {this, "fld_after_basetax", 0.0, 0};
    // One cell of the chart's lines 33 to 39, stored "fld_<line>_<column>", one line after
    // another.
    struct ChartCell : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "", true, 0.0, 0, true, 0, 0, FileVersion::First};
    };
    static constexpr int kChartColumns = 5;
    FieldRows<ChartCell, kChartColumns> fld_33_cells {this, "fld_33"};
    FieldRows<ChartCell, kChartColumns> fld_35_cells {this, "fld_35"};
    FieldRows<ChartCell, kChartColumns> fld_37_cells {this, "fld_37"};
    FieldRows<ChartCell, kChartColumns> fld_39_cells {this, "fld_39"};

    // Federal tax, total payable, credits and the refund or balance owing.
    CFloatField fld_FedTax2 {this, "fld_FedTax2", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_427 {this, "fld_427", 0.0, 427};
    CFloatField fld_after_427 {this, "fld_after_427", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_FedTax {this, "fld_b4_FedTax", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_FedTax {this, "fld_FedTax", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_435 {this, "fld_435", true, 0.0, 435, true, 0, 0, FileVersion::First};
    CFloatField fld_437 {this, "fld_437", 0.0, 437};
    CFloatField fld_ws_5349 {this, "fld_ws_5349", 0.0, 0};
    CFloatField fld_ws_437_otherthan_quebec {this, "fld_ws_437_otherthan_quebec", 0.0, 0};
    CFloatField fld_ws_5350 {this, "fld_ws_5350", 0.0, 0};
    CFloatField fld_ws437_T1032 {this, "fld_ws437_T1032", 0.0, 0};
    CFloatField fld_ws437_other {this, "fld_ws437_other", 0.0, 0};
    CFloatField fld_476 {this, "fld_476", 0.0, 476};
    CFloatField fld_482 {this, "fld_482", true, 0.0, 482, true, 0, 0, FileVersion::First};
    CFloatField fld_483 {this, "fld_483", false, 0.0, 483, true, 0, 0, FileVersion::First};
    CFloatField fld_484 {this, "fld_484", true, 0.0, 484, true, 0, 0, FileVersion::V65619};
    CFloatField fld_485 {this, "fld_485", true, 0.0, 485, true, 0, 0, FileVersion::V65619};
    CFloatField fld_486 {this, "fld_486", true, 0.0, 486, false, 0, 0, FileVersion::V65924};
    CIntField fld_49000 {this, "fld_49000", 49000, -1, 0, 0, FileVersion::First};
    CStringField fld_profname {this, "fld_profname", 0, "", 160, FileVersion::First};
    CStringField fld_profphone {this, "fld_profphone", 0, "", 20, FileVersion::First};

    // 2023 federal brackets, shared by every T1159 of the process.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

private:
    // Set by each calculation, never stored.
    bool m_rentsFromStatements = false;
    bool m_taxWithheldFromSlips = false;
};
