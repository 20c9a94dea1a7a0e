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
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(80)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(80)};
    CStringField fld_Addr {this, "fld_Addr", FieldOptions().maxLength(80)};
    CStringField fld_AddrCareOf {this, "fld_AddrCareOf", FieldOptions().maxLength(80)};
    CStringField fld_LargerPOBox {this, "fld_LargerPOBox", FieldOptions().maxLength(80)};
    CStringField fld_Addr_RR {this, "fld_Addr_RR", FieldOptions().maxLength(80)};
    CStringField fld_LargerCity {this, "fld_LargerCity", FieldOptions().maxLength(80)};
    CStringField fld_Province {this, "fld_Province", FieldOptions().maxLength(40)};
    CStringField fld_Phone {this, "fld_Phone", FieldOptions().maxLength(80)};
    CStringField fld_ProvinceResidence {
        this, "fld_ProvinceResidence", FieldOptions().maxLength(40)};
    CStringField fld_PostCode {this, "fld_PostCode", FieldOptions().maxLength(80)};
    CStringField fld_Country {this, "fld_Country", FieldOptions().maxLength(80)};
    CStringField fld_SinNum {this, "fld_SinNum", FieldOptions().maxLength(80)};
    CDateField fld_DOB {this, "fld_DOB"};
    CIntField fld_nLanguage {this, "fld_nLanguage", FieldOptions().defaultValue(-1)};
    CDateField fld_DOD {this, "fld_DOD"};

    // Income, deductions and taxable income.
    CFloatField fld_TotalInc {this, "fld_TotalInc"};
    CFloatField fld_NetInc {this, "fld_NetInc"};
    CFloatField fld_150 {this, "fld_150", FieldOptions().code(150)};
    CFloatField fld_208 {this, "fld_208", FieldOptions().code(208)};
    CFloatField fld_230 {this, "fld_230", FieldOptions().code(230)};
    CFloatField fld_220 {this, "fld_220", FieldOptions().code(220)};
    CStringField fld_232_specify {this, "fld_232_specify", FieldOptions().maxLength(80)};
    CFloatField fld_232 {this, "fld_232", FieldOptions().code(232)};
    CFloatField fld_233 {this, "fld_233", FieldOptions().code(233).calculated()};
    CFloatField fld_T1F260 {this, "fld_T1F260"};

    // Federal tax on taxable income and its chart.
    CFloatField fld_fedtax_baseamt {this, "fld_fedtax_baseamt"};
    CFloatField fld_after_baseamt {this, "fld_after_baseamt"};
    CRateField fld_fedtax_rate {this, "fld_fedtax_rate"};
    CFloatField fld_after_rate {this, "fld_after_rate"};
    CFloatField fld_fedtax_basetax {this, "fld_fedtax_basetax"};
    CFloatField fld_after_basetax {this, "fld_after_basetax"};
    // One cell of the chart's lines 33 to 39, stored "fld_<line>_<column>", one line after
    // another.
    struct ChartCell : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "", FieldOptions().calculated()};
    };
    static constexpr int kChartColumns = 5;
    FieldRows<ChartCell, kChartColumns> fld_33_cells {this, "fld_33"};
    FieldRows<ChartCell, kChartColumns> fld_35_cells {this, "fld_35"};
    FieldRows<ChartCell, kChartColumns> fld_37_cells {this, "fld_37"};
    FieldRows<ChartCell, kChartColumns> fld_39_cells {this, "fld_39"};

    // Federal tax, total payable, credits and the refund or balance owing.
    CFloatField fld_FedTax2 {this, "fld_FedTax2", FieldOptions().calculated()};
    CFloatField fld_427 {this, "fld_427", FieldOptions().code(427)};
    CFloatField fld_after_427 {this, "fld_after_427", FieldOptions().calculated()};
    CFloatField fld_b4_FedTax {this, "fld_b4_FedTax", FieldOptions().calculated()};
    CFloatField fld_FedTax {this, "fld_FedTax", FieldOptions().calculated()};
    CFloatField fld_435 {this, "fld_435", FieldOptions().code(435).calculated()};
    CFloatField fld_437 {this, "fld_437", FieldOptions().code(437)};
    CFloatField fld_ws_5349 {this, "fld_ws_5349"};
    CFloatField fld_ws_437_otherthan_quebec {this, "fld_ws_437_otherthan_quebec"};
    CFloatField fld_ws_5350 {this, "fld_ws_5350"};
    CFloatField fld_ws437_T1032 {this, "fld_ws437_T1032"};
    CFloatField fld_ws437_other {this, "fld_ws437_other"};
    CFloatField fld_476 {this, "fld_476", FieldOptions().code(476)};
    CFloatField fld_482 {this, "fld_482", FieldOptions().code(482).calculated()};
    CFloatField fld_483 {this, "fld_483", FieldOptions().code(483).noEntry().calculated()};
    CFloatField fld_484 {
        this, "fld_484", FieldOptions().code(484).calculated().storedSince(FileVersion::V65619)};
    CFloatField fld_485 {
        this, "fld_485", FieldOptions().code(485).calculated().storedSince(FileVersion::V65619)};
    CFloatField fld_486 {
        this, "fld_486", FieldOptions().code(486).storedSince(FileVersion::V65924)};
    CIntField fld_49000 {this, "fld_49000", FieldOptions().code(49000).defaultValue(-1)};
    CStringField fld_profname {this, "fld_profname", FieldOptions().maxLength(160)};
    CStringField fld_profphone {this, "fld_profphone", FieldOptions().maxLength(20)};

    // 2023 federal brackets, shared by every T1159 of the process.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

private:
    // Set by each calculation, never stored.
    bool m_rentsFromStatements = false;
    bool m_taxWithheldFromSlips = false;
};
