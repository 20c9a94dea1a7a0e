/*
 * Holds the boxes of the fishing statement as self-registering fields and joins them to the shared
 * statement bases for vehicles, capital cost, home use and epop. The bases are built before the
 * members, and members are initialised in declaration order, so a field registers where it is
 * declared. The RegistrationPoint members sit between fields to register a base's fields at that
 * place, which makes the order of declarations part of the class's behaviour. The overrides give
 * shared statement code a common view of the form: kind, name, place and net income.
 */
#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include "FieldRow.h"
#include "FieldRows.h"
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

// T2121: statement of fishing activities; both spouses may hold a copy with their own share.
class TaxData_T2121New : public CSharableTaxData_Form,
                         public StatementCcaAreaA,
                         public StatementHomeUse,
                         public StatementEpop,
                         public StatementVehicles,
                         public StatementOfBusiness
{
    Q_OBJECT

public:
    TaxData_T2121New();
    ~TaxData_T2121New() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }
    const char *statementKind() const override { return "T2121"; }
    // The boat name plays the part of the business name for the shared statement code. The
    // reference stays valid as long as the form.
    const CStringField &businessName() const override { return fld_boatname; }
    // Reads the stored line without recalculating, so it is as current as the last Calculate01.
    double netIncome() const override { return fld_9946.value; }

    PlaceOfBusiness placeOfBusiness() const override
    {
        // Built from the two fields on each call, so a change of province or postal code shows at
        // once.
        return PlaceOfBusiness::of(fld_iProv.value, fld_postcode.value);
    }

    bool IsShared() override;
    // The business name, when there is one.
    void GetDisplayName(CString &name) override;

    // Declaring this overload hides the base's assignment operators, and the using line after it
    // brings them back.
    TaxData_T2121New &operator=(TaxData_T2121New &other);
    using CTaxData_Form::operator=;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC and home expenses into this year's opening amounts.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share and partner 1.
    void SyncSharedData(CTaxData_Form *edited) override;
    // The record as the base stores it; a vehicle rate read that is the province's follows the
    // province.
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;
    // Returns how many messages it added, not the length of the list.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Fills the derived lines that netIncome, Validate and WriteFreeData read, so it has to run
    // before them. The result is 0 on every path.
    int Calculate01();
    // The statement's lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CBoolField fld_ws_T4SlipIssued {this, "fld_ws_T4SlipIssued"};
    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10)};
    // With the end date below, an untouched statement covers the whole calendar year.
    CDateField fld_beginperiod {
        this, "fld_beginperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_endperiod {
        this, "fld_endperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 12, 31)};
    CBoolField fld_bLastYear {this, "fld_bLastYear"};
    CStringField fld_boatname {this, "fld_boatname", FieldOptions().maxLength(160)};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", FieldOptions().maxLength(20)};
    CStringField fld_mainspecies {this, "fld_mainspecies", FieldOptions().maxLength(80)};
    CStringField fld_industrycode {this, "fld_industrycode", FieldOptions().maxLength(6)};
    CStringField fld_CFVLicense {this, "fld_CFVLicense", FieldOptions().maxLength(160)};
    CStringField fld_city {this, "fld_city", FieldOptions().maxLength(80)};
    // Chooses the vehicles' sales tax rate and the province the postal code is checked against.
    CIntField fld_iProv {this, "fld_iProv"};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(10)};
    // The limit of 9 matches the 9 digit number Validate asks for.
    CStringField fld_partnerID {this, "fld_partnerID", FieldOptions().maxLength(9)};
    CStringField fld_preparer {this, "fld_preparer", FieldOptions().maxLength(160)};
    CStringField fld_taxshelterID {this, "fld_taxshelterID", FieldOptions().maxLength(20)};
    // The shares are percentages.
    CPercentField fld_percentowner {this,
        "fld_percentowner",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).defaultValue(100.0)};
    // -1 stands for not answered, which Validate refuses.
    CIntField fld_accountmethod {this, "fld_accountmethod", FieldOptions().defaultValue(-1)};
    CFloatField fld_websites {this,
        "fld_websites",
        TypedHold::zeroOrMore(Counted::Count),
        FieldOptions().storedSince(FileVersion::V66020)};
    // One income-earning website's address.
    struct WebsiteRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField address {
            this, "http", FieldOptions().storedSince(FileVersion::V66020).maxLength(256)};
    };
    FieldRows<WebsiteRow, 5> fld_http_rows {this, "fld"};
    CPercentField fld_webincome_percent {this,
        "fld_webincome_percent",
        TypedHold::percentage(),
        FieldOptions().storedSince(FileVersion::V66020)};
    // Amounts 3A to 3E of gross fishing income.
    struct IncomeLine : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "inc"};
    };
    // Five rows, numbered from 1; Calculate01 adds them into fld_inc_a with fld_SharePsnInc and
    // fld_9600.
    FieldRows<IncomeLine, 5> fld_inc_rows {this, "fld"};
    CFloatField fld_SharePsnInc {this, "fld_SharePsnInc"};
    CStringField fld_captainname {this, "fld_captainname", FieldOptions().maxLength(80)};
    CStringField fld_9600_spec {this, "fld_9600_spec", FieldOptions().maxLength(80)};
    CFloatField fld_9600 {this, "fld_9600", FieldOptions().code(9600)};
    // Gross income, held at 0 when the lines add up to less.
    CFloatField fld_inc_a {this, "fld_inc_a", FieldOptions().calculated()};
    // Validate asks for this box to be ticked before the statement passes.
    CBoolField fld_bReviewSupportFld {this, "fld_bReviewSupportFld"};
    // This box and the four after it take no part in Calculate01's totals.
    CFloatField fld_5345 {this, "fld_5345", FieldOptions().code(5345)};
    CFloatField fld_5507 {this, "fld_5507", FieldOptions().code(5507)};
    CFloatField fld_6765 {this, "fld_6765", FieldOptions().code(6765)};
    CFloatField fld_6808 {this, "fld_6808", FieldOptions().code(6808)};
    CFloatField fld_6810 {this, "fld_6810", FieldOptions().code(6810)};
    CFloatField fld_8299_1 {this, "fld_8299_1", FieldOptions().calculated()};
    // Expense lines 4B to 4N; each goes to the record under its own code.
    struct ExpenseLine : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "exp"};
    };
    // Sizes both the rows and the table of codes in WriteFreeData, so a new line needs a code at
    // the matching place there.
    static constexpr int kExpenseLines = 13;
    // Line 4J, filled from the motor vehicle chart.
    static constexpr int kMotorVehicleLine = 9;
    FieldRows<ExpenseLine, kExpenseLines> fld_exp_rows {this, "fld"};
    CFloatField fld_exp_14_a {this, "fld_exp_14_a"};
    CFloatField fld_exp_14_b {this, "fld_exp_14_b"};
    CFloatField fld_exp_14_c {this, "fld_exp_14_c"};
    // Sum of the three boxes above; fld_exp_14 is what remains after fld_exp_14_e is taken off.
    CFloatField fld_exp_14_d {this, "fld_exp_14_d"};
    CFloatField fld_exp_14_e {this, "fld_exp_14_e"};
    CFloatField fld_exp_14 {this, "fld_exp_14"};
    CStringField fld_exp_spec_15 {this, "fld_exp_spec_15", FieldOptions().maxLength(80)};
    CFloatField fld_exp_15 {this, "fld_exp_15"};
    // Expenses before capital cost allowance; fld_b adds fld_exp_17 to it.
    CFloatField fld_exp_16 {this, "fld_exp_16", FieldOptions().calculated()};
    CFloatField fld_exp_17 {this, "fld_exp_17"};
    CFloatField fld_b {this, "fld_b", FieldOptions().calculated()};
    // Net income of the whole business before the owner's share; partners' incomes are worked from
    // it too.
    CFloatField fld_9369 {this, "fld_9369", FieldOptions().code(9369).calculated()};
    CFloatField fld_c {this, "fld_c"};
    CFloatField fld_9974 {this, "fld_9974", FieldOptions().code(9974)};
    CFloatField fld_9974_after {this, "fld_9974_after", FieldOptions().calculated()};
    // Replaced by the total of the deduction rows at each calculation, so a typed amount does not
    // last.
    CFloatField fld_9943 {this, "fld_9943", FieldOptions().code(9943)};
    CFloatField fld_e {this, "fld_e"};
    CFloatField fld_9945 {this, "fld_9945", FieldOptions().code(9945)};
    // fld_e less fld_usehome_17, and the figure netIncome returns.
    CFloatField fld_9946 {this, "fld_9946", FieldOptions().code(9946)};
    FieldRows<StatementDeductionRow, 5> fld_deduct_rows {this, "fld_deduct"};
    CFloatField fld_deduct_partnership_6 {this, "fld_deduct_partnership_6"};
    // Registers the home use fields here, between the deductions and the co-owners; the lambda
    // works on a base that is already built.
    RegistrationPoint m_homeUseHere {[this] {
        registerHomeUse(*this);
    }};
    // Calculate01 holds the percentages in range and fills the incomes, so a typed income is
    // replaced.
    FieldRows<StatementCoOwnerRow, 4> fld_coowner_rows {this, "fld_coowner"};
    CFloatField fld_9931 {this, "fld_9931", FieldOptions().code(9931)};
    CFloatField fld_9932 {this, "fld_9932", FieldOptions().code(9932)};
    CFloatField fld_9933 {this, "fld_9933", FieldOptions().code(9933)};
    // Area A's fields come before the rows of areas B to E.
    RegistrationPoint m_ccaAreaAHere {[this] {
        registerCcaAreaA(*this);
    }};
    FieldRows<StatementAssetRow, 4> fld_b_rows {this, "fld_b"};
    CFloatField fld_9925 {this, "fld_9925", FieldOptions().code(9925).calculated()};
    CFloatField fld_9925_forprint {
        this, "fld_9925_forprint", FieldOptions().calculated().storedSince(FileVersion::V65924)};
    FieldRows<StatementAssetRow, 4> fld_c_rows {this, "fld_c"};
    CFloatField fld_9927 {this, "fld_9927", FieldOptions().code(9927).calculated()};
    CFloatField fld_9927_forprint {
        this, "fld_9927_forprint", FieldOptions().calculated().storedSince(FileVersion::V65924)};
    FieldRows<StatementAssetRow, 4> fld_d_rows {this, "fld_d"};
    CFloatField fld_9926 {this, "fld_9926", FieldOptions().code(9926).calculated()};
    CFloatField fld_9926_forprint {
        this, "fld_9926_forprint", FieldOptions().calculated().storedSince(FileVersion::V65924)};
    FieldRows<StatementAssetRow, 4> fld_e_rows {this, "fld_e"};
    CFloatField fld_9928 {this, "fld_9928", FieldOptions().code(9928).calculated()};
    CFloatField fld_9928_forprint {
        this, "fld_9928_forprint", FieldOptions().calculated().storedSince(FileVersion::V65924)};
    CFloatField fld_9923 {this, "fld_9923", FieldOptions().code(9923)};
    CFloatField fld_9924 {this, "fld_9924", FieldOptions().code(9924)};
    CIntField fld_elect_105 {this, "fld_elect_105", FieldOptions().code(105).defaultValue(-1)};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    // This statement asks for the fishing and farming order of the vehicle fields.
    RegistrationPoint m_vehiclesHere {[this] {
        registerVehicles(*this, StatementVehicles::FishingFarmingOrder);
    }};
    // A later edition's fields, after all the others.
    RegistrationPoint m_typedClaimsHere {[this] {
        registerTypedClaims(*this);
    }};
};
