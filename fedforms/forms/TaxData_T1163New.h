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
#include "StatementCcaAreaA.h"
#include "StatementEpop.h"
#include "StatementOfBusiness.h"
#include "TaxYear.h"

#include <array>
#include <initializer_list>
#include <list>

// T1163: AgriStability and AgriInvest programs information and statement of farming activities.
class TaxData_T1163New : public CSharableTaxData_Form,
                         public StatementCcaAreaA,
                         public StatementEpop,
                         public StatementOfBusiness
{
    Q_OBJECT

public:
    TaxData_T1163New();
    ~TaxData_T1163New() override;

    // The farm is carried on where its main farmstead is.
    PlaceOfBusiness placeOfBusiness() const override
    {
        return PlaceOfBusiness::of(fld_farmsteadprov.value, fld_postcode.value);
    }
    const char *statementKind() const override { return "T1163"; }
    const CStringField &businessName() const override { return fld_farmname; }
    double netIncome() const override { return fld_9946.value; }

    // Pages 1 to 4 of the statement, then its two CCA pages.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC of each Area A row into this year's opening UCC.
    void ChangeToNewYearData(bool keepAll) override;
    // Takes the edited copy but keeps the participant's PIN, the first partner row and, when the
    // edited copy asks for it, the own share (otherwise the rest of 100).
    void SyncSharedData(CTaxData_Form *edited) override;
    bool IsShared() override;
    // The farm name, when there is one.
    void GetDisplayName(CString &name) override;
    // A PIN of eight zeros is asked about before filing, and a non-resident's farm that names no
    // place.
    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    TaxData_T1163New &operator=(TaxData_T1163New &other);
    using CTaxData_Form::operator=;

    // The capital cost allowance schedule: Area A, property bought before 1972, business use of
    // home and the business parts of additions and dispositions.
    int CalculateT1175();
    int Calculate01();

    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(9)};
    CStringField fld_telephone {
        this, "fld_telephone", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_cellphone {
        this, "fld_cellphone", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_fax {
        this, "fld_fax", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_Email {this, "fld_Email", FieldOptions().maxLength(80)};
    CBoolField fld_hasContact {this, "fld_hasContact"};
    CStringField fld_contact_fn {this, "fld_contact_fn", FieldOptions().maxLength(80)};
    CStringField fld_contact_ln {this, "fld_contact_ln", FieldOptions().maxLength(80)};
    CStringField fld_contact_businessname {
        this, "fld_contact_businessname", FieldOptions().maxLength(160)};
    CStringField fld_contact_addr {this, "fld_contact_addr", FieldOptions().maxLength(120)};
    CStringField fld_contact_city {this, "fld_contact_city", FieldOptions().maxLength(40)};
    CStringField fld_contact_prov {this, "fld_contact_prov", FieldOptions().maxLength(20)};
    CIntField fld_iContactProv {
        this, "fld_iContactProv", FieldOptions().storedSince(FileVersion::V65740)};
    CStringField fld_contact_postcode {this, "fld_contact_postcode", FieldOptions().maxLength(20)};
    CStringField fld_contact_tel {
        this, "fld_contact_tel", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_contact_cell {
        this, "fld_contact_cell", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_contact_fax {
        this, "fld_contact_fax", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CStringField fld_NISA_number {this, "fld_NISA_number", FieldOptions().maxLength(20)};
    CIntField fld_farmsteadprov {this, "fld_farmsteadprov"};
    CFloatField fld_years {this, "fld_years", TypedHold::zeroOrMore(Counted::Years)};
    CStringField fld_industry_code {this, "fld_industry_code", FieldOptions().maxLength(20)};
    CBoolField fld_lastyear {this, "fld_lastyear"};
    CIntField fld_CompleteCycle {this, "fld_CompleteCycle", FieldOptions().defaultValue(-1)};
    CIntField fld_UnableDisaster {this, "fld_UnableDisaster", FieldOptions().defaultValue(-1)};
    CIntField fld_bPublicOfficer {this, "fld_bPublicOfficer", FieldOptions().defaultValue(-1)};
    CStringField fld_farmname {this, "fld_farmname", FieldOptions().maxLength(80)};
    CStringField fld_BusinessNumber {this, "fld_BusinessNumber", FieldOptions().maxLength(80)};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", FieldOptions().maxLength(20)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(120)};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(8)};
    CIntField fld_soleowner {this, "fld_soleowner", FieldOptions().defaultValue(-1)};
    CIntField fld_accountmethod {this, "fld_accountmethod", FieldOptions().defaultValue(-1)};
    CFloatField fld_accountmethodforprint {this, "fld_accountmethodforprint"};
    CDateField fld_beginperiod {
        this, "fld_beginperiod", FieldOptions().defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_endperiod {
        this, "fld_endperiod", FieldOptions().defaultDate(TaxYear::Current, 12, 31)};
    CBoolField fld_feeder {this, "fld_feeder"};
    CBoolField fld_landlord {this, "fld_landlord"};
    CBoolField fld_tenant {this, "fld_tenant"};
    // One line of sales: what was sold, its code and the amount.
    struct QualifyingPaymentRow : FieldRow
    {
        using FieldRow::FieldRow;
        // Saved returns key this text by the first letters of "specify"; the key stays as
        // they have it.
        static constexpr const char *kSpecifyKey = "sp"
                                                   "ec";
        CStringField specify {this, kSpecifyKey, FieldOptions().maxLength(60)};
        CStringField code {this, "code", FieldOptions().maxLength(10)};
        CFloatField sales {this, "sales"};
    };
    FieldRows<QualifyingPaymentRow, 29> fld_qualifypayment_rows {this, "fld_qualifypayment"};
    CFloatField fld_9950 {this, "fld_9950", FieldOptions().code(9950)};
    CFloatField fld_9540 {this, "fld_9540", FieldOptions().code(9540)};
    CFloatField fld_9544 {this, "fld_9544", FieldOptions().code(9544)};
    CFloatField fld_9574 {this, "fld_9574", FieldOptions().code(9574)};
    CFloatField fld_9575 {this, "fld_9575", FieldOptions().code(9575)};
    CFloatField fld_9601 {this, "fld_9601", FieldOptions().code(9601)};
    CFloatField fld_9605 {this, "fld_9605", FieldOptions().code(9605)};
    CFloatField fld_9607 {this, "fld_9607", FieldOptions().code(9607)};
    CFloatField fld_9610 {this, "fld_9610", FieldOptions().code(9610)};
    CFloatField fld_9611 {this, "fld_9611", FieldOptions().code(9611)};
    CFloatField fld_9612 {this, "fld_9612", FieldOptions().code(9612)};
    CFloatField fld_9613 {this, "fld_9613", FieldOptions().code(9613)};
    CFloatField fld_9614 {this, "fld_9614", FieldOptions().code(9614)};
    // One other expense: what it is and the amount.
    struct OtherExpenseRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField specify {this, "9600_spec", FieldOptions().maxLength(20)};
        CFloatField amount {this, "9600"};
    };
    FieldRows<OtherExpenseRow, 5> fld_9600_rows {this, "fld"};
    CFloatField fld_total_B {this, "fld_total_B"};
    CFloatField fld_9959 {this, "fld_9959", FieldOptions().code(9959)};
    // One line of purchases: what was bought, its code and the amount.
    struct QualifyingPurchaseRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField specify {this, "qualifypur_spec", FieldOptions().maxLength(40)};
        CStringField code {this, "qualifypur_code", FieldOptions().maxLength(10)};
        CFloatField amount {this, "qualifypur"};
    };
    FieldRows<QualifyingPurchaseRow, 15> fld_qualifypur_rows {this, "fld"};
    CFloatField fld_9960 {this, "fld_9960", FieldOptions().code(9960)};
    CFloatField fld_9661 {this, "fld_9661", FieldOptions().code(9661)};
    CFloatField fld_9662 {this, "fld_9662", FieldOptions().code(9662)};
    CFloatField fld_9663 {this, "fld_9663", FieldOptions().code(9663)};
    CFloatField fld_9665 {this, "fld_9665", FieldOptions().code(9665)};
    CFloatField fld_9713 {this, "fld_9713", FieldOptions().code(9713)};
    CFloatField fld_9714 {this, "fld_9714", FieldOptions().code(9714)};
    CFloatField fld_9764 {this, "fld_9764", FieldOptions().code(9764)};
    CFloatField fld_9799 {this, "fld_9799", FieldOptions().code(9799)};
    CFloatField fld_9801 {this, "fld_9801", FieldOptions().code(9801)};
    CFloatField fld_9802 {this, "fld_9802", FieldOptions().code(9802)};
    CFloatField fld_9815 {this, "fld_9815", FieldOptions().code(9815)};
    CFloatField fld_9822 {this, "fld_9822", FieldOptions().code(9822)};
    CFloatField fld_9836 {this, "fld_9836", FieldOptions().code(9836)};
    CFloatField fld_9953 {this, "fld_9953", FieldOptions().code(9953)};
    CFloatField fld_total_D {this, "fld_total_D"};
    CFloatField fld_9760 {this, "fld_9760", FieldOptions().code(9760)};
    CFloatField fld_9765 {this, "fld_9765", FieldOptions().code(9765)};
    CFloatField fld_9792 {this, "fld_9792", FieldOptions().code(9792)};
    CFloatField fld_9795 {this, "fld_9795", FieldOptions().code(9795)};
    CFloatField fld_9796 {this, "fld_9796", FieldOptions().code(9796)};
    CFloatField fld_9798 {this, "fld_9798", FieldOptions().code(9798)};
    CFloatField fld_9804 {this, "fld_9804", FieldOptions().code(9804)};
    CFloatField fld_9805 {this, "fld_9805", FieldOptions().code(9805)};
    CFloatField fld_9807 {this, "fld_9807", FieldOptions().code(9807)};
    CFloatField fld_9808 {this, "fld_9808", FieldOptions().code(9808)};
    CFloatField fld_9809 {this, "fld_9809", FieldOptions().code(9809)};
    CFloatField fld_9810 {this, "fld_9810", FieldOptions().code(9810)};
    CFloatField fld_9811 {this, "fld_9811", FieldOptions().code(9811)};
    CFloatField fld_9816 {this, "fld_9816", FieldOptions().code(9816)};
    CFloatField fld_9819 {this, "fld_9819", FieldOptions().code(9819)};
    CFloatField fld_9820 {this, "fld_9820", FieldOptions().code(9820)};
    CFloatField fld_9821 {this, "fld_9821", FieldOptions().code(9821)};
    CFloatField fld_9823 {this, "fld_9823", FieldOptions().code(9823)};
    CFloatField fld_9824 {this, "fld_9824", FieldOptions().code(9824)};
    CFloatField fld_9825 {this, "fld_9825", FieldOptions().code(9825)};
    CFloatField fld_9826 {this, "fld_9826", FieldOptions().code(9826)};
    CFloatField fld_9827 {this, "fld_9827", FieldOptions().code(9827)};
    CFloatField fld_9829 {this, "fld_9829", FieldOptions().code(9829)};
    CFloatField fld_9936 {this, "fld_9936", FieldOptions().code(9936)};
    CFloatField fld_9937 {this, "fld_9937", FieldOptions().code(9937)};
    CFloatField fld_9938 {this, "fld_9938", FieldOptions().code(9938)};
    CStringField fld_9896_spec_1 {this, "fld_9896_spec_1", FieldOptions().maxLength(20)};
    CFloatField fld_9896 {this, "fld_9896", FieldOptions().code(9896)};
    // One more line of other expenses: what it is and the amount, added into line 9896's total.
    struct OtherExpense9896Row : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField specify {this, "9896_spec", FieldOptions().maxLength(20)};
        CFloatField amount {this, "9896"};
    };
    // Line 1 is line 9896 itself (above): its amount carries the line code and is stored without
    // a row number, so it stays apart and the rows start at 2.
    FieldRows<OtherExpense9896Row, 11, 2> fld_9896_rows {this, "fld"};
    CFloatField fld_total_E {this, "fld_total_E"};
    CFloatField fld_9960_1 {this, "fld_9960_1"};
    CFloatField fld_total_D_1 {this, "fld_total_D_1"};
    CFloatField fld_total_E_1 {this, "fld_total_E_1"};
    CFloatField fld_9968 {this, "fld_9968", FieldOptions().code(9968)};
    CFloatField fld_9959_1 {this, "fld_9959_1"};
    CFloatField fld_9968_1 {this, "fld_9968_1"};
    CFloatField fld_9969 {this, "fld_9969", FieldOptions().code(9969)};
    CFloatField fld_9940 {this, "fld_9940", FieldOptions().code(9940)};
    CFloatField fld_9940_after {this, "fld_9940_after"};
    CFloatField fld_9941 {this, "fld_9941", FieldOptions().code(9941)};
    CFloatField fld_9942 {this, "fld_9942", FieldOptions().code(9942)};
    CFloatField fld_9942_after {this, "fld_9942_after"};
    CFloatField fld_a {this, "fld_a"};
    CFloatField fld_b {this, "fld_b"};
    CFloatField fld_9951 {this, "fld_9951", FieldOptions().code(9951)};
    CFloatField fld_b4_9944 {this, "fld_b4_9944"};
    CFloatField fld_9944 {this, "fld_9944", FieldOptions().code(9944)};
    CFloatField fld_9934 {this, "fld_9934", FieldOptions().code(9934)};
    CFloatField fld_9934_after {this, "fld_9934_after"};
    CFloatField fld_9974 {this, "fld_9974", FieldOptions().code(9974)};
    CFloatField fld_9946 {this, "fld_9946", FieldOptions().code(9946)};
    CBoolField fld_bReviewSupportFld {this, "fld_bReviewSupportFld"};
    CFloatField fld_5345 {this, "fld_5345", FieldOptions().code(5345)};
    CFloatField fld_6765 {this, "fld_6765", FieldOptions().code(6765)};
    CFloatField fld_5507 {this, "fld_5507", FieldOptions().code(5507)};
    CFloatField fld_6808 {this, "fld_6808", FieldOptions().code(6808)};
    CFloatField fld_6810 {this, "fld_6810", FieldOptions().code(6810)};
    CStringField fld_partnername {this, "fld_partnername", FieldOptions().maxLength(80)};
    CStringField fld_partnernumber {this, "fld_partnernumber", FieldOptions().maxLength(20)};
    CStringField fld_your_pin {this, "fld_your_pin", FieldOptions().maxLength(10)};
    CStringField fld_your_firstname {this, "fld_your_firstname", FieldOptions().maxLength(60)};
    CStringField fld_your_lastname {this, "fld_your_lastname", FieldOptions().maxLength(60)};
    // The shares of the partnership, percentages.
    CPercentField fld_yourshare {this,
        "fld_yourshare",
        TypedHold::percentage(),
        FieldOptions().noEntry().defaultValue(100.0)};
    // One partner: identification number, names and share.
    struct PartnerRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField pin {this, "partner_PIN", FieldOptions().maxLength(20)};
        CStringField firstName {this, "partner_firstname", FieldOptions().maxLength(60)};
        CStringField lastName {this, "partner_lastname", FieldOptions().maxLength(60)};
        CStringField businessName {this, "partner_businame", FieldOptions().maxLength(60)};
        CPercentField share {
            this, "partnershare", TypedHold::percentage(), FieldOptions().noEntry()};
    };
    FieldRows<PartnerRow, 8> fld_partner_rows {this, "fld"};
    CFloatField fld_areaB_heat {this, "fld_areaB_heat"};
    CFloatField fld_areaB_electricity {this, "fld_areaB_electricity"};
    CFloatField fld_areaB_insurance {this, "fld_areaB_insurance"};
    CFloatField fld_areaB_maintenance {this, "fld_areaB_maintenance"};
    CFloatField fld_areaB_mortgage {this, "fld_areaB_mortgage"};
    CFloatField fld_areaB_proptax {this, "fld_areaB_proptax"};
    CFloatField fld_areaB_CCA {this, "fld_areaB_CCA"};
    CFloatField fld_areaB_other {this, "fld_areaB_other"};
    CFloatField fld_areaB_subtotal {this, "fld_areaB_subtotal", FieldOptions().calculated()};
    CFloatField fld_areaB_CCAforward {this, "fld_areaB_CCAforward"};
    CFloatField fld_areaB_total {this, "fld_areaB_total", FieldOptions().calculated()};
    RegistrationPoint m_ccaAreaAHere {[this] {
        registerCcaAreaA(*this);
    }};
    // One property acquired before 1972 and its allowance.
    struct PropertyBefore1972Row : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField year {this, "year", FieldOptions().maxLength(4)};
        CStringField property {this, "property", FieldOptions().maxLength(80)};
        CStringField month {this, "month", FieldOptions().maxLength(3)};
        CFloatField cost {this, "cost"};
        CPercentField rate {this, "rate", TypedHold::percentage(), FieldOptions().noEntry()};
        CFloatField CCA {this, "CCA"};
        CFloatField total {this, "total"};
    };
    FieldRows<PropertyBefore1972Row, 5> fld_areaA_1972_rows {this, "fld_areaA_1972"};
    CFloatField fld_areaA_1972_CCA_6 {this, "fld_areaA_1972_CCA_6", FieldOptions().calculated()};
    // One row of the asset areas: the class, its details, the amount, the personal and the business
    // part.
    struct AssetRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField classNumber {this, "class"};
        CStringField details {this, "detail", FieldOptions().maxLength(80)};
        CFloatField amount {this, "total"};
        CFloatField personalPart {this, "personal"};
        CFloatField businessPart {this, "business"};
    };
    FieldRows<AssetRow, 7> fld_areaC_rows {this, "fld_areaC"};
    CFloatField fld_9925 {this, "fld_9925", FieldOptions().code(9925).calculated()};
    CFloatField fld_9925_forprint {this, "fld_9925_forprint", FieldOptions().calculated()};
    FieldRows<AssetRow, 3> fld_areaD_rows {this, "fld_areaD"};
    CFloatField fld_9927 {this, "fld_9927", FieldOptions().code(9927).calculated()};
    CFloatField fld_9927_forprint {this, "fld_9927_forprint", FieldOptions().calculated()};
    FieldRows<AssetRow, 6> fld_areaE_rows {this, "fld_areaE"};
    CFloatField fld_9926 {this, "fld_9926", FieldOptions().code(9926).calculated()};
    CFloatField fld_9926_forprint {this, "fld_9926_forprint", FieldOptions().calculated()};
    FieldRows<AssetRow, 3> fld_areaF_rows {this, "fld_areaF"};
    CFloatField fld_9928 {this, "fld_9928", FieldOptions().code(9928).calculated()};
    CFloatField fld_9928_forprint {this, "fld_9928_forprint", FieldOptions().calculated()};
    CFloatField fld_9923 {this, "fld_9923", FieldOptions().code(9923)};
    CFloatField fld_9924 {this, "fld_9924", FieldOptions().code(9924)};
    CIntField fld_elect_105 {this, "fld_elect_105", FieldOptions().code(105).defaultValue(-1)};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    CFloatField fld_9929 {this, "fld_9929", FieldOptions().code(9929)};
    CFloatField fld_9930 {this, "fld_9930", FieldOptions().code(9930)};
    CFloatField fld_9931 {this, "fld_9931", FieldOptions().code(9931)};
    CFloatField fld_9932 {this, "fld_9932", FieldOptions().code(9932)};
    CFloatField fld_9933 {this, "fld_9933", FieldOptions().code(9933)};
    // A later edition's fields, after all the others.
    RegistrationPoint m_typedClaimsHere {[this] {
        registerTypedClaims(*this);
    }};

private:
    static constexpr int kSaleRows = 29;
    static constexpr int kPurchaseRows = 15;
    // The partner rows that the checks read (1 to 5).
    static constexpr int kCheckedPartners = 5;
    struct Partner
    {
        CStringField *pin;
        CStringField *firstName;
        CStringField *lastName;
        CStringField *businessName;
        CPercentField *share;
    };

    // Left to right, in the order given.
    static double sum(std::initializer_list<const CFloatField *> amounts);
    template <size_t N>
    static double sum(const std::array<CFloatField *, N> &amounts);
    // Line 9896 and its extra lines, in row order.
    double otherExpenses9896() const;
    std::array<CStringField *, kSaleRows> saleCodes();
    std::array<CFloatField *, kSaleRows> saleAmounts();
    std::array<CStringField *, kPurchaseRows> purchaseCodes();
    std::array<CFloatField *, kPurchaseRows> purchaseAmounts();
    // 1 to 5.
    Partner partner(int row);
};
