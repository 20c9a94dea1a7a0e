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

#include <list>

// A declaration is enough here, because WriteFreeData takes the structure only by reference.
struct NetfileGenObjParamStru;

// T2042: statement of farming activities.
class TaxData_T2042New : public CSharableTaxData_Form,
                         public StatementCcaAreaA,
                         public StatementHomeUse,
                         public StatementEpop,
                         public StatementVehicles,
                         public StatementOfBusiness
{
    Q_OBJECT

public:
    TaxData_T2042New();
    ~TaxData_T2042New() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }
    const char *statementKind() const override { return "T2042"; }
    // Returns a reference to the member itself, so it is valid only as long as this form exists
    // and shows later edits.
    const CStringField &businessName() const override { return fld_farmname; }
    // Reads the stored line and calculates nothing, so the answer is as current as the field.
    double netIncome() const override { return fld_9946.value; }

    PlaceOfBusiness placeOfBusiness() const override
    {
        // Built afresh from the two address fields on each call, so a changed province or postal
        // code shows at once with nothing to reset.
        return PlaceOfBusiness::of(fld_iProv.value, fld_postcode.value);
    }

    bool IsShared() override;
    // The farm name, when there is one.
    void GetDisplayName(CString &name) override;

    // Declaring an operator= hides the inherited ones, so the using line after it brings those of
    // CTaxData_Form back into view. The source is a non-const reference: a const form or a
    // temporary does not bind to this overload.
    TaxData_T2042New &operator=(TaxData_T2042New &other);
    using CTaxData_Form::operator=;

    // Pages 1 to 3, the two CCA pages and the three vehicle pages.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC and home expenses into this year's opening amounts.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share and partner 1.
    void SyncSharedData(CTaxData_Form *edited) override;
    // The record as the base stores it; a vehicle rate read that is the province's follows the
    // province.
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;

    int Calculate01();
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);
    // The farm's street and town on one line, as the filing data carries it.
    CString getEfileFarmAddress();

    // Each field gets this form as its owner and its name as text. The text is separate from the
    // C++ identifier, so renaming a member does not rename the field, and the two have to be
    // changed together.
    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10)};
    // The period starts out as the whole calendar year, from January 1 here to December 31 in
    // fld_endperiod, both taken from TaxYear::Current so that they move together with the tax
    // year.
    CDateField fld_beginperiod {
        this, "fld_beginperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_endperiod {
        this, "fld_endperiod", FieldOptions().attr(3).defaultDate(TaxYear::Current, 12, 31)};
    CBoolField fld_bLastYear {this, "fld_bLastYear"};
    CStringField fld_farmname {this, "fld_farmname", FieldOptions().maxLength(160)};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", FieldOptions().maxLength(20)};
    CStringField fld_mainprod {this, "fld_mainprod", FieldOptions().maxLength(80)};
    CStringField fld_industrycode {this, "fld_industrycode", FieldOptions().maxLength(6)};
    CStringField fld_farmaddr {this, "fld_farmaddr", FieldOptions().maxLength(160)};
    CStringField fld_town {this, "fld_town", FieldOptions().maxLength(80)};
    CIntField fld_iProv {this, "fld_iProv"};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(10)};
    // Starts at -1 and not 0, so an untouched field can be told from one that holds 0.
    CIntField fld_accountmethod {this, "fld_accountmethod", FieldOptions().defaultValue(-1)};
    CStringField fld_taxshelterID {this, "fld_taxshelterID", FieldOptions().maxLength(20)};
    CStringField fld_partnerID {this, "fld_partnerID", FieldOptions().maxLength(9)};
    // The shares are percentages.
    CPercentField fld_percentowner {this,
        "fld_percentowner",
        TypedHold::percentage(),
        FieldOptions().attr(FieldAttr::Keep).defaultValue(100.0)};
    CStringField fld_preparer {this, "fld_preparer", FieldOptions().maxLength(160)};
    CFloatField fld_websites {this, "fld_websites", TypedHold::zeroOrMore(Counted::Count)};
    // One income-earning website's address.
    struct WebsiteRow : FieldRow
    {
        using FieldRow::FieldRow;
        // The text "http" is the field's key within its row and differs from the member's name.
        // Code that looks a field up by text needs the key, while C++ code uses address.
        CStringField address {this, "http", FieldOptions().maxLength(256)};
    };
    FieldRows<WebsiteRow, 5> fld_http_rows {this, "fld"};
    CPercentField fld_webincome_percent {
        this, "fld_webincome_percent", TypedHold::percentage(), FieldOptions().noEntry()};
    // One line of farming income; each goes to the record under its own code.
    struct IncomeLine : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "inc"};
    };
    FieldRows<IncomeLine, 9> fld_inc_rows {this, "fld"};
    // The form has no line 10.
    FieldRows<IncomeLine, 22, 11> fld_inc_rows_11 {this, "fld"};
    // The 22 rows before this start at number 11 and so end at 11 + 22 - 1 = 32, which is why the
    // single fields go on at 33. A change in the row count would run into this number.
    CStringField fld_inc_spec_33 {this, "fld_inc_spec_33", FieldOptions().maxLength(80)};
    // The amount that belongs to the description in fld_inc_spec_33. It is a member of its own, so
    // a loop over the income rows does not reach it.
    CFloatField fld_inc_33 {this, "fld_inc_33"};
    CFloatField fld_inc_34 {this, "fld_inc_34"};
    CBoolField fld_bReviewSupportFld {this, "fld_bReviewSupportFld"};
    // From here to fld_9938 the number in each name is also the number given to code(). The code
    // is set by the option and not by the name, so both have to change together.
    CFloatField fld_5345 {this, "fld_5345", FieldOptions().code(5345)};
    CFloatField fld_5507 {this, "fld_5507", FieldOptions().code(5507)};
    CFloatField fld_6765 {this, "fld_6765", FieldOptions().code(6765)};
    CFloatField fld_6808 {this, "fld_6808", FieldOptions().code(6808)};
    CFloatField fld_6810 {this, "fld_6810", FieldOptions().code(6810)};
    CFloatField fld_9659 {this, "fld_9659", FieldOptions().code(9659)};
    CFloatField fld_9661 {this, "fld_9661", FieldOptions().code(9661)};
    CFloatField fld_9662 {this, "fld_9662", FieldOptions().code(9662)};
    CFloatField fld_9663 {this, "fld_9663", FieldOptions().code(9663)};
    CFloatField fld_9664 {this, "fld_9664", FieldOptions().code(9664)};
    CFloatField fld_9711 {this, "fld_9711", FieldOptions().code(9711)};
    CFloatField fld_9712 {this, "fld_9712", FieldOptions().code(9712)};
    CFloatField fld_9713 {this, "fld_9713", FieldOptions().code(9713)};
    CFloatField fld_9760 {this, "fld_9760", FieldOptions().code(9760)};
    CFloatField fld_9764 {this, "fld_9764", FieldOptions().code(9764)};
    CFloatField fld_9795 {this, "fld_9795", FieldOptions().code(9795)};
    CFloatField fld_9796 {this, "fld_9796", FieldOptions().code(9796)};
    CFloatField fld_9797 {this, "fld_9797", FieldOptions().code(9797)};
    CFloatField fld_9798 {this, "fld_9798", FieldOptions().code(9798)};
    CFloatField fld_9799 {this, "fld_9799", FieldOptions().code(9799)};
    CFloatField fld_9802 {this, "fld_9802", FieldOptions().code(9802)};
    CFloatField fld_9803 {this, "fld_9803", FieldOptions().code(9803)};
    CFloatField fld_9804 {this, "fld_9804", FieldOptions().code(9804)};
    CFloatField fld_9805 {this, "fld_9805", FieldOptions().code(9805)};
    CFloatField fld_9808 {this, "fld_9808", FieldOptions().code(9808)};
    CFloatField fld_9809 {this, "fld_9809", FieldOptions().code(9809)};
    CFloatField fld_9810 {this, "fld_9810", FieldOptions().code(9810)};
    CFloatField fld_9811 {this, "fld_9811", FieldOptions().code(9811)};
    CFloatField fld_9814 {this, "fld_9814", FieldOptions().code(9814)};
    CFloatField fld_9819 {this, "fld_9819", FieldOptions().code(9819)};
    CFloatField fld_9820 {this, "fld_9820", FieldOptions().code(9820)};
    CFloatField fld_9937 {this, "fld_9937", FieldOptions().code(9937)};
    CFloatField fld_9938 {this, "fld_9938", FieldOptions().code(9938)};
    // Other expenses, lines 28 and 29: what each one is, and its amount.
    struct OtherExpenseRow : FieldRow
    {
        using FieldRow::FieldRow;
        // Unlike the income lines, a row here carries its own description, since the line number
        // alone does not say what the expense is.
        CStringField description {this, "expense_spec", FieldOptions().maxLength(80)};
        CFloatField amount {this, "expense"};
    };
    // Two rows counted from 28, which gives the numbers 28 and 29.
    FieldRows<OtherExpenseRow, 2, 28> fld_expense_rows {this, "fld"};
    CFloatField fld_9790 {this, "fld_9790", FieldOptions().code(9790)};
    // Carries no code of its own, in contrast to the allowance field that follows it.
    CFloatField fld_b4_9936 {this, "fld_b4_9936"};
    CFloatField fld_cca {this, "fld_cca", FieldOptions().code(9936)};
    CFloatField fld_expense_total {this, "fld_expense_total"};
    CFloatField fld_9899 {this, "fld_9899", FieldOptions().code(9899).noEntry()};
    CFloatField fld_9941 {this, "fld_9941", FieldOptions().code(9941)};
    CFloatField fld_9942 {this, "fld_9942", FieldOptions().code(9942)};
    CFloatField fld_c {this, "fld_c"};
    CBoolField fld_ws_9369_yourshare {this, "fld_ws_9369_yourshare"};
    CFloatField fld_9369_yourshare {this, "fld_9369_yourshare", FieldOptions().noEntry()};
    CFloatField fld_9951 {this, "fld_9951", FieldOptions().code(9951)};
    CFloatField fld_9974 {this, "fld_9974", FieldOptions().code(9974)};
    CFloatField fld_after_9974 {this, "fld_after_9974"};
    CFloatField fld_9943 {this, "fld_9943", FieldOptions().code(9943)};
    CFloatField fld_b4_9945 {this, "fld_b4_9945"};
    CFloatField fld_9945 {this, "fld_9945", FieldOptions().code(9945)};
    // This field backs netIncome(), so whatever is stored here is what callers get as the
    // statement's result.
    CFloatField fld_9946 {this, "fld_9946", FieldOptions().code(9946).noEntry()};
    FieldRows<StatementDeductionRow, 5> fld_deduct_rows {this, "fld_deduct"};
    // Numbered 6 because five deduction rows come before it. It is not part of fld_deduct_rows, so
    // a sum over the rows has to add it separately.
    CFloatField fld_deduct_partnership_6 {this, "fld_deduct_partnership_6"};
    // The base classes are constructed before any member, so the shared home-use part already
    // exists when this point is set up. Its position among the fields is deliberate data: moving
    // the member changes the order of set-up.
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
    // Part XVII: one property bought before 1972, with its allowance for the year.
    struct Pre1972PropertyRow : FieldRow
    {
        using FieldRow::FieldRow;
        // Year and month are kept as short text, at most four and three characters, so an empty
        // entry stays distinct from a number 0.
        CStringField year {this, "year", FieldOptions().maxLength(4)};
        CStringField kindprop {this, "kindprop", FieldOptions().maxLength(80)};
        CStringField month_disposition {this, "month_disposition", FieldOptions().maxLength(3)};
        CFloatField cost {this, "cost"};
        CPercentField rate {this, "rate", TypedHold::percentage(), FieldOptions().noEntry()};
        CFloatField allowance {this, "allowance"};
        CFloatField totalallowance {this, "totalallowance"};
    };
    // The prefix "fld" is also used by the website, income and expense rows. The keys inside the
    // row types keep the groups apart, so a new key here must not repeat one of theirs.
    FieldRows<Pre1972PropertyRow, 4> fld_pre1972_rows {this, "fld"};
    // The rows' allowances together: a line of its own, not a fifth row.
    CFloatField fld_allowance_5 {this, "fld_allowance_5"};
    // This table and the three after it use the same row type, so the prefix passed to each group
    // is what tells their fields apart.
    FieldRows<StatementAssetRow, 4> fld_EquipAdd_rows {this, "fld_EquipAdd"};
    CFloatField fld_9925 {this, "fld_9925", FieldOptions().code(9925)};
    // A second amount beside 9925 without a code; the three other asset tables have the same pair.
    CFloatField fld_9925_forprint {this, "fld_9925_forprint"};
    FieldRows<StatementAssetRow, 4> fld_b_rows {this, "fld_b"};
    CFloatField fld_9927 {this, "fld_9927", FieldOptions().code(9927)};
    CFloatField fld_9927_forprint {this, "fld_9927_forprint"};
    FieldRows<StatementAssetRow, 4> fld_c_rows {this, "fld_c"};
    CFloatField fld_9926 {this, "fld_9926", FieldOptions().code(9926)};
    CFloatField fld_9926_forprint {this, "fld_9926_forprint"};
    FieldRows<StatementAssetRow, 4> fld_d_rows {this, "fld_d"};
    CFloatField fld_9928 {this, "fld_9928", FieldOptions().code(9928)};
    CFloatField fld_9928_forprint {this, "fld_9928_forprint"};
    CFloatField fld_9923 {this, "fld_9923", FieldOptions().code(9923)};
    CFloatField fld_9924 {this, "fld_9924", FieldOptions().code(9924)};
    // As with the accounting method, -1 marks a choice not yet made, which 0 could not do.
    CIntField fld_elect_105 {this, "fld_elect_105", FieldOptions().code(105).defaultValue(-1)};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    CFloatField fld_9929 {this, "fld_9929", FieldOptions().code(9929)};
    CFloatField fld_9930 {this, "fld_9930", FieldOptions().code(9930)};
    // The only shared part registered with an extra argument, which picks the order used for
    // fishing and farming statements.
    RegistrationPoint m_vehiclesHere {[this] {
        registerVehicles(*this, StatementVehicles::FishingFarmingOrder);
    }};
    // A later edition's fields, after all the others.
    RegistrationPoint m_typedClaimsHere {[this] {
        registerTypedClaims(*this);
    }};

    // The filer's postal code, set by the calculation before each pass; never stored.
    CString m_postalCode;

private:
    // These steps take no arguments and return nothing: they can pass figures to each other only
    // through the form's fields, so a step that reads a field has to run after the one that fills
    // it.
    void calculatePartXVII();
    void calculateGrossIncome();
    void calculateExpenses();
    void calculateOwnerShare();
};
