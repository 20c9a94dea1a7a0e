#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include "DataWST2125Busi.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "OwnWorksheet.h"
#include "RegistrationPoint.h"
#include "StatementAssetRow.h"
#include "StatementCcaAreaA.h"
#include "StatementCoOwnerRow.h"
#include "StatementDeductionRow.h"
#include "StatementEpop.h"
#include "StatementHomeUse.h"
#include "StatementOfBusiness.h"
#include "StatementVehicles.h"
#include "TaxYear.h"

// T2125: statement of business or professional activities (form 125) or of commission income (form
// 131).
class TaxData_T2125_New : public CSharableTaxData_Form,
                          public StatementCcaAreaA,
                          public StatementHomeUse,
                          public StatementEpop,
                          public StatementVehicles,
                          public StatementOfBusiness
{
    Q_OBJECT

public:
    explicit TaxData_T2125_New(ENUMTYPE_FORM formId);
    explicit TaxData_T2125_New(Form::Multiple kind)
        : TaxData_T2125_New(kind.id)
    { }
    ~TaxData_T2125_New() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    const char *statementKind() const override { return "T2125"; }
    const CStringField &businessName() const override { return fld_businessname; }
    double netIncome() const override { return fld_9946.value; }
    PlaceOfBusiness placeOfBusiness() const override
    {
        return PlaceOfBusiness::of(fld_iProv.value, fld_postcode.value);
    }

    bool IsShared() override;
    // The business name, when there is one.
    void GetDisplayName(CString &name) override;

    TaxData_T2125_New &operator=(TaxData_T2125_New &other);
    using CTaxData_Form::operator=;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC and home expenses into this year's opening amounts.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share, partner 1 and, when
    // the home claim is its own, that claim.
    void SyncSharedData(CTaxData_Form *edited) override;
    // The record as the base stores it; the extra-rows flag then agrees with the count, and a
    // vehicle rate read that is the province's follows the province.
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // Whether the return takes the statement as professional income (line 13700): only when that
    // kind is chosen. A statement whose kind is not chosen yet counts as business income.
    bool postsAsProfessionalIncome() const { return fld_IsBusiOrProf.value == 1; }
    // Gross sales and professional fees come from their worksheets.
    long CalculateBusinessFee();
    // T1139: the reconciliation of a fiscal period that does not end on December 31.
    void calculateT1139();
    // The T1139 choice: Part 2 (0, the default) or Part 5 (any other value).
    bool t1139UsesPart5() const { return fld_ws_iPart1.value != 0; }
    // The net income the return takes: line 9946, or with a T1139 the adjusted income of the
    // part chosen (line 4f or 5k).
    double netIncomeAfterT1139() const;
    // Which continuation pages of the CCA schedule the printed form needs.
    void calcIfPrintExtraPages();
    // The statement's lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CBoolField fld_bPlacementAgencyIncome {this, "fld_bPlacementAgencyIncome"};
    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10)};
    CDateField fld_beginperiod {
        this, "fld_beginperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_endperiod {
        this, "fld_endperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 12, 31)};
    CBoolField fld_bLastYear {this, "fld_bLastYear"};
    CStringField fld_businessname {this, "fld_businessname", FieldOptions().maxLength(160)};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", FieldOptions().maxLength(20)};
    CStringField fld_mainprod {this, "fld_mainprod", FieldOptions().maxLength(80)};
    CStringField fld_industrycode {this, "fld_industrycode", FieldOptions().maxLength(6)};
    CStringField fld_businessaddr {this, "fld_businessaddr", FieldOptions().maxLength(160)};
    CStringField fld_town {this, "fld_town", FieldOptions().maxLength(80)};
    CIntField fld_iProv {this, "fld_iProv"};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(10)};
    CStringField fld_partnerID {this, "fld_partnerID", FieldOptions().maxLength(9)};
    CStringField fld_preparer {this, "fld_preparer", FieldOptions().maxLength(160)};
    CStringField fld_taxshelter_num {this, "fld_taxshelter_num", FieldOptions().maxLength(20)};
    // The shares are percentages; the form lists at most five websites.
    CPercentField fld_percentowner {this,
        "fld_percentowner",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).defaultValue(100.0)};
    CIntField fld_accountmethod {this, "fld_accountmethod"};
    CFloatField fld_websites {this, "fld_websites", TypedHold::upTo(Counted::Count, 5.0)};
    // One income-earning website's address.
    struct WebsiteRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField address {this, "http", FieldOptions().maxLength(256)};
    };
    FieldRows<WebsiteRow, 5> fld_http_rows {this, "fld"};
    CPercentField fld_webincome_percent {
        this, "fld_webincome_percent", TypedHold::percentage(), FieldOptions().noEntry()};
    CIntField fld_IsBusiOrProf {this, "fld_IsBusiOrProf", FieldOptions().defaultValue(-1)};
    CFloatField fld_busi_sales {this, "fld_busi_sales"};
    CFloatField fld_busi_gst {this, "fld_busi_gst"};
    CFloatField fld_busi_return_notused {this, "fld_busi_return_notused"};
    CFloatField fld_b4_8000_busi {this, "fld_b4_8000_busi"};
    CFloatField fld_busi_ii {this, "fld_busi_ii", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_busi_iii {
        this, "fld_busi_iii", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_busi_iv {this, "fld_busi_iv", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_8000_busi {this, "fld_8000_busi"};
    CFloatField fld_prof_fee {this, "fld_prof_fee"};
    CFloatField fld_prof_gst {this, "fld_prof_gst"};
    CFloatField fld_prof_wip1_notused {this, "fld_prof_wip1_notused"};
    CFloatField fld_prof_after_wip1 {this, "fld_prof_after_wip1"};
    CFloatField fld_prof_b4_wip2_notused {this, "fld_prof_b4_wip2_notused"};
    CFloatField fld_prof_ii {this, "fld_prof_ii", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_prof_iii {
        this, "fld_prof_iii", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_prof_iv {this, "fld_prof_iv", FieldOptions().storedSince(FileVersion::V65987)};
    CFloatField fld_prof_wip2 {this, "fld_prof_wip2"};
    CFloatField fld_prof_8000 {this, "fld_prof_8000"};
    CFloatField fld_8000 {this, "fld_8000", FieldOptions().code(8000)};
    CFloatField fld_8290 {this, "fld_8290", FieldOptions().code(8290)};
    CFloatField fld_8230 {this, "fld_8230", FieldOptions().code(8230)};
    CFloatField fld_before_8299 {this, "fld_before_8299"};
    CFloatField fld_8299 {this, "fld_8299", FieldOptions().code(8299)};
    CFloatField fld_8299_1 {this, "fld_8299_1"};
    CFloatField fld_8300 {this, "fld_8300", FieldOptions().code(8300)};
    CFloatField fld_8320 {this, "fld_8320", FieldOptions().code(8320)};
    CFloatField fld_8340 {this, "fld_8340", FieldOptions().code(8340)};
    CFloatField fld_8360 {this, "fld_8360", FieldOptions().code(8360)};
    CFloatField fld_8450 {this, "fld_8450", FieldOptions().code(8450)};
    CFloatField fld_b4_8500 {this, "fld_b4_8500"};
    CFloatField fld_8500 {this, "fld_8500", FieldOptions().code(8500)};
    CFloatField fld_8518 {this, "fld_8518", FieldOptions().code(8518)};
    CFloatField fld_8519 {this, "fld_8519", FieldOptions().code(8519).noEntry()};
    CFloatField fld_grossprofit_b4_expense {this, "fld_grossprofit_b4_expense"};
    CFloatField fld_exp_8521 {this, "fld_exp_8521", FieldOptions().code(8521)};
    CFloatField fld_exp_8523 {this, "fld_exp_8523", FieldOptions().code(8523)};
    CFloatField fld_exp_8590 {this, "fld_exp_8590", FieldOptions().code(8590)};
    CFloatField fld_exp_8690 {this, "fld_exp_8690", FieldOptions().code(8690)};
    CFloatField fld_exp_8710 {this, "fld_exp_8710", FieldOptions().code(8710)};
    CFloatField fld_exp_8760 {this, "fld_exp_8760", FieldOptions().code(8760)};
    CFloatField fld_exp_8810 {this, "fld_exp_8810", FieldOptions().code(8810)};
    CFloatField fld_exp_8811 {this, "fld_exp_8811", FieldOptions().code(8811)};
    CFloatField fld_exp_8860 {this, "fld_exp_8860", FieldOptions().code(8860)};
    CFloatField fld_exp_8871 {this, "fld_exp_8871", FieldOptions().code(8871)};
    CFloatField fld_exp_8910 {this, "fld_exp_8910", FieldOptions().code(8910)};
    CFloatField fld_exp_8960 {this, "fld_exp_8960", FieldOptions().code(8960)};
    CFloatField fld_exp_9060 {this, "fld_exp_9060", FieldOptions().code(9060)};
    CFloatField fld_exp_9180 {this, "fld_exp_9180", FieldOptions().code(9180)};
    CFloatField fld_exp_9200 {this, "fld_exp_9200", FieldOptions().code(9200)};
    CFloatField fld_exp_9220 {this, "fld_exp_9220", FieldOptions().code(9220)};
    CFloatField fld_exp_9224 {this, "fld_exp_9224", FieldOptions().code(9224)};
    CFloatField fld_exp_9275 {this, "fld_exp_9275", FieldOptions().code(9275)};
    CFloatField fld_exp_9281 {this, "fld_exp_9281", FieldOptions().code(9281)};
    CFloatField fld_cca {this, "fld_cca", FieldOptions().code(9936)};
    CFloatField fld_exp_9270 {this, "fld_exp_9270", FieldOptions().code(9270)};
    CStringField fld_exp_9270_spec {
        this, "fld_exp_9270_spec", FieldOptions().storedSince(FileVersion::V65997).maxLength(80)};
    CFloatField fld_exp_total {this, "fld_exp_total", FieldOptions().code(9368)};
    CFloatField fld_9369 {this, "fld_9369", FieldOptions().code(9369).noEntry()};
    CBoolField fld_ws_9369_yourshare {this, "fld_ws_9369_yourshare"};
    CFloatField fld_9369_yourshare {this, "fld_9369_yourshare", FieldOptions().noEntry()};
    CFloatField fld_JnlLabTC {this, "fld_JnlLabTC"};
    CFloatField fld_9974 {this, "fld_9974"};
    CFloatField fld_after_9974 {this, "fld_after_9974"};
    CFloatField fld_9943 {this, "fld_9943", FieldOptions().code(9943)};
    CFloatField fld_b4_9945 {this, "fld_b4_9945"};
    CFloatField fld_9945 {this, "fld_9945", FieldOptions().code(9945)};
    CFloatField fld_9946 {this, "fld_9946", FieldOptions().code(9946).noEntry()};
    FieldRows<StatementDeductionRow, 5> fld_deduct_rows {this, "fld_deduct"};
    CFloatField fld_deduct_partnership_6 {this, "fld_deduct_partnership_6"};
    RegistrationPoint m_homeUseHere {[this] {
        registerHomeUse(*this);
    }};
    FieldRows<StatementCoOwnerRow, 4> fld_coowner_rows {this, "fld_coowner"};
    CFloatField fld_9931 {this, "fld_9931", FieldOptions().code(9931)};
    CFloatField fld_9932 {this, "fld_9932", FieldOptions().code(9932)};
    CFloatField fld_9933 {this, "fld_9933", FieldOptions().code(9933)};
    RegistrationPoint m_ccaAreaAHere {[this] {
        registerCcaAreaA(*this);
    }};
    FieldRows<StatementAssetRow, 8> fld_b_rows {this, "fld_b"};
    CFloatField fld_9925 {this, "fld_9925", FieldOptions().code(9925)};
    CFloatField fld_9925_forprint {this, "fld_9925_forprint"};
    FieldRows<StatementAssetRow, 8> fld_c_rows {this, "fld_c"};
    CFloatField fld_9927 {this, "fld_9927", FieldOptions().code(9927)};
    CFloatField fld_9927_forprint {this, "fld_9927_forprint"};
    FieldRows<StatementAssetRow, 8> fld_d_rows {this, "fld_d"};
    CFloatField fld_9926 {this, "fld_9926", FieldOptions().code(9926)};
    CFloatField fld_9926_forprint {this, "fld_9926_forprint"};
    FieldRows<StatementAssetRow, 8> fld_e_rows {this, "fld_e"};
    CFloatField fld_9928 {this, "fld_9928", FieldOptions().code(9928)};
    CFloatField fld_9928_forprint {this, "fld_9928_forprint"};
    CFloatField fld_9923 {this, "fld_9923", FieldOptions().code(9923)};
    CFloatField fld_9924 {this, "fld_9924", FieldOptions().code(9924)};
    CIntField fld_ws_printMoreCCA {
        this, "fld_ws_printMoreCCA", FieldOptions().storedSince(FileVersion::V65990)};
    CIntField fld_elect_105 {this, "fld_elect_105", FieldOptions().code(105).defaultValue(-1)};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    RegistrationPoint m_vehiclesHere {[this] {
        registerVehicles(*this, StatementVehicles::BusinessOrder);
    }};
    CBoolField fld_bT1139 {this, "fld_bT1139"};
    CStringField fld_t1139_name {this, "fld_t1139_name", FieldOptions().maxLength(100)};
    CStringField fld_t1139_sin {this, "fld_t1139_sin", FieldOptions().maxLength(9)};
    CStringField fld_t1139_businame {this, "fld_t1139_businame", FieldOptions().maxLength(100)};
    CStringField fld_t1139_bn {this, "fld_t1139_bn", FieldOptions().maxLength(9)};
    CIntField fld_ws_iPart1 {this, "fld_ws_iPart1"};
    CFloatField fld_1_a {this, "fld_1_a"};
    CFloatField fld_2A {this, "fld_2A"};
    CFloatField fld_2B {this, "fld_2B"};
    CFloatField fld_2C {this, "fld_2C", FieldOptions().calculated()};
    CFloatField fld_2D {this, "fld_2D", FieldOptions().calculated()};
    // Form T1139's days: of the year 2023.
    CFloatField fld_2E {this, "fld_2E", TypedHold::daysOfTheYear()};
    CFloatField fld_2F {this, "fld_2F", TypedHold::daysOfTheYear()};
    CFloatField fld_2G {this, "fld_2G", FieldOptions().calculated()};
    CFloatField fld_AmtB {this, "fld_AmtB", FieldOptions().calculated()};
    CFloatField fld_AddBusiIncome {this, "fld_AddBusiIncome"};
    CFloatField fld_4_d {this, "fld_4_d", FieldOptions().calculated()};
    CFloatField fld_4_e {this, "fld_4_e"};
    CFloatField fld_4_f {this, "fld_4_f", FieldOptions().noEntry().calculated()};
    CFloatField fld_5_g {this, "fld_5_g"};
    CFloatField fld_5_h {this, "fld_5_h"};
    CFloatField fld_5_i {this, "fld_5_i", FieldOptions().calculated()};
    CFloatField fld_5_j {this, "fld_5_j"};
    CFloatField fld_5_k {this, "fld_5_k", FieldOptions().noEntry().calculated()};
    // A later edition's fields, after all the others.
    RegistrationPoint m_typedClaimsHere {[this] {
        registerTypedClaims(*this);
    }};
    OwnWorksheet<DataWST2125Busi> m_wsBusiSales {this, "fld_ws_busi_sales"};
    OwnWorksheet<DataWST2125Busi> m_wsProfFee {this, "fld_ws_prof_fee"};

    // The filer's postal code, set by the calculation before each pass; never stored.
    CString m_postalCode;
};
