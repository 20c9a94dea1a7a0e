#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CRateField.h"
#include "CTaxData_Form.h"
#include "FederalYear.h"
#include "ReturnKind.h"

// T1206: tax on split income.
class TaxData_T1206New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1206New();
    ~TaxData_T1206New() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;
    void Warning(std::list<CString> &messages) override;
    CString refusedLine() const override { return whyKeptOff(m_returnKind); }

    // The kind of the return the form is filed with, told before each calculation: a kind the
    // tax on split income is not for takes none of its amounts, and its lines are at 0.
    void fileWith(ReturnKind kind);
    bool keptOff() const;

    // Lines 1 to 22 and the provincial lines 31 to 33B; runs before the federal tax.
    int CalculateTOSI();
    // Lines 31 to 33B and the provincial TOSI-adjusted taxable income.
    int CalculateProvincialLine15();
    // Lines 23 to 30, once the federal foreign tax credit is known.
    int CalculateFederal();
    // Lines 34 to 52; the provincial manager sets lines 34, 35, 51 and its T2036 credit first.
    int CalculateProvincial();

    // The four 2023 split-income rates of a jurisdiction.
    using ProvincialRates = FederalYear::SplitIncomeRates;
    // Zero rates for a jurisdiction without provincial split-income tax or a code outside the
    // table.
    static ProvincialRates ratesOf(int jurisdiction);

private:
    // Why a return of this kind takes none of the form's amounts; empty where it takes them.
    static CString whyKeptOff(ReturnKind kind);

    // Not stored: what fileWith told.
    ReturnKind m_returnKind = ReturnKind::ResidentAllYear;
    bool m_linesNil = false;

public:
    CFloatField fld_A {this, "fld_A"};
    CFloatField fld_B {this, "fld_B"};
    CFloatField fld_C {this, "fld_C"};
    CFloatField fld_D {this, "fld_D"};
    CFloatField fld_E {this, "fld_E"};
    CFloatField fld_F {this, "fld_F"};
    CFloatField fld_G {this, "fld_G"};
    CFloatField fld_6835 {this, "fld_6835", FieldOptions().code(68330).extra(1)};
    CFloatField fld_6834 {this, "fld_6834", FieldOptions().code(68340).extra(1)};
    CFloatField fld_other_split_income {this, "fld_other_split_income"};
    CFloatField fld_6836 {
        this, "fld_6836", FieldOptions().code(68360).noEntry().calculated().extra(1)};
    CFloatField fld_NetInc {this, "fld_NetInc"};
    CFloatField fld_TOSIAdjInc {this, "fld_TOSIAdjInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalSplitIncome {
        this, "fld_TotalSplitIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_taxonsplitincome {
        this, "fld_taxonsplitincome", FieldOptions().noEntry().calculated()};
    CFloatField fld_TOSITaxInc {this, "fld_TOSITaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_F41500 {this, "fld_F41500", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterF41500 {this, "fld_AfterF41500", FieldOptions().noEntry().calculated()};
    CFloatField fld_F316Sch1 {this, "fld_F316Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_F318Sch1 {this, "fld_F318Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_DisaCredit {this, "fld_DisaCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterDisaCredit {
        this, "fld_AfterDisaCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6835_1 {this, "fld_6835_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6834_1 {this, "fld_6834_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_noneligible_credit {
        this, "fld_noneligible_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_eligible_dividend {
        this, "fld_eligible_dividend", FieldOptions().noEntry().calculated()};
    CFloatField fld_eligible_credit {
        this, "fld_eligible_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_total_credit {this, "fld_total_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_aftercredit {
        this, "fld_tax_aftercredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6837 {this, "fld_6837", FieldOptions().code(68370).extra(1)};
    CFloatField fld_6838 {this, "fld_6838", FieldOptions().code(68380).extra(1)};
    CRateField fld_ws_7a {this, "fld_ws_7a", FieldOptions().noEntry().calculated()};
    CFloatField fld_F405Sch1 {this, "fld_F405Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_foreign_credit {
        this, "fld_foreign_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_afterforeigncredit {
        this, "fld_tax_afterforeigncredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_F406_S1 {this, "fld_F406_S1", FieldOptions().noEntry().calculated()};
    CFloatField fld_F416_S1 {this, "fld_F416_S1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_F416_S1 {
        this, "fld_after_F416_S1", FieldOptions().noEntry().calculated()};
    CFloatField fld_F415Sch1 {this, "fld_F415Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_F415Sch1 {
        this, "fld_after_F415Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_fed_split_tax {
        this, "fld_fed_split_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_6836_1 {this, "fld_6836_1", FieldOptions().noEntry().calculated()};
    CRateField fld_prov_taxrate {this, "fld_prov_taxrate", FieldOptions().noEntry().calculated()};
    CFloatField fld_prov_splittax_b4_credit {
        this, "fld_prov_splittax_b4_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_Temp32 {this, "fld_Temp32", FieldOptions().noEntry().calculated()};
    CRateField fld_Temp32Rate {this, "fld_Temp32Rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_ProvTOSITaxInc {
        this, "fld_ProvTOSITaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_F5844 {this, "fld_F5844", FieldOptions().noEntry().calculated()};
    CFloatField fld_F5848 {this, "fld_F5848", FieldOptions().noEntry().calculated()};
    CFloatField fld_ProvDTCTotal {this, "fld_ProvDTCTotal", FieldOptions().noEntry().calculated()};
    CRateField fld_ProvDTCRate {this, "fld_ProvDTCRate", FieldOptions().noEntry().calculated()};
    CFloatField fld_ProvDisaCredit {
        this, "fld_ProvDisaCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_ProvAfterDisaCredit {
        this, "fld_ProvAfterDisaCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_eligible_dividend_1 {
        this, "fld_eligible_dividend_1", FieldOptions().noEntry().calculated()};
    CRateField fld_eligible_prov_credit_rate {
        this, "fld_eligible_prov_credit_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_eligible_prov_credit {
        this, "fld_eligible_prov_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_noneligible_dividend_1 {
        this, "fld_noneligible_dividend_1", FieldOptions().noEntry().calculated()};
    CRateField fld_noneligible_prov_credit_rate {
        this, "fld_noneligible_prov_credit_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_noneligible_prov_credit {
        this, "fld_noneligible_prov_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_total_prov_credit {
        this, "fld_total_prov_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_prov_splitax_aftercredit {
        this, "fld_prov_splitax_aftercredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6837_1 {this, "fld_6837_1"};
    CBoolField fld_6837_1_overwrite {this, "fld_6837_1_overwrite"};
    CFloatField fld_6838_1 {this, "fld_6838_1"};
    CBoolField fld_6838_1_overwrite {this, "fld_6838_1_overwrite"};
    CRateField fld_ws_rate46 {this, "fld_ws_rate46", FieldOptions().noEntry().calculated()};
    CFloatField fld_20_a {this, "fld_20_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_prov_foreigncredit {
        this, "fld_prov_foreigncredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_prov_splittax_afterforeigncredit {
        this, "fld_prov_splittax_afterforeigncredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_linefrom_provtax {
        this, "fld_linefrom_provtax", FieldOptions().noEntry().calculated()};
    CFloatField fld_prov_splitax {this, "fld_prov_splitax", FieldOptions().noEntry().calculated()};
};
