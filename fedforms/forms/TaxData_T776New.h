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
#include "StatementEpop.h"
#include "TaxYear.h"

#include <list>

// T776: statement of real estate rentals.
class TaxData_T776New : public CSharableTaxData_Form, public StatementCcaAreaA, public StatementEpop
{
    Q_OBJECT

public:
    // The choices of fld_ownership.
    enum Ownership { SoleProprietor = 0, Partnership = 1, CoOwner = 2 };

    TaxData_T776New();
    ~TaxData_T776New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    bool IsShared() override;
    // The business name, when there is one.
    void GetDisplayName(CString &name) override;

    TaxData_T776New &operator=(TaxData_T776New &other);
    using CTaxData_Form::operator=;

    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC into this year's opening UCC.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share and co-owner 1.
    void SyncSharedData(CTaxData_Form *edited) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // Holds the CCA of all the person's rental statements, calculated, to the net rental income
    // before CCA of all the person's rentals: the statements' and the person's share of the
    // rental partnerships' income or loss (whose own CCA is in it). Once a calculation pass,
    // after the last statement.
    static void holdCcaToRentalIncome(
        const std::list<TaxData_T776New *> &statements, double partnershipRents = 0.0);
    // The statement's lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(9)};
    CDateField fld_begindate {
        this, "fld_begindate", FieldOptions().attr(3).defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_enddate {
        this, "fld_enddate", FieldOptions().attr(3).defaultDate(TaxYear::Current, 12, 31)};
    CBoolField fld_lastyear {this, "fld_lastyear"};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(80)};
    CStringField fld_cityprov {this, "fld_cityprov", FieldOptions().maxLength(80)};
    CIntField fld_iprov {this, "fld_iprov"};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(10)};
    CStringField fld_businessname {this, "fld_businessname", FieldOptions().maxLength(80)};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", FieldOptions().maxLength(15)};
    CStringField fld_taxshelter_ID {this, "fld_taxshelter_ID", FieldOptions().maxLength(20)};
    CStringField fld_partnership_ID {this, "fld_partnership_ID", FieldOptions().maxLength(20)};
    CStringField fld_industrycode {this, "fld_industrycode", FieldOptions().maxLength(6)};
    CIntField fld_ownership {this, "fld_ownership", FieldOptions().defaultValue(-1)};
    CPercentField fld_ownership_percent {this,
        "fld_ownership_percent",
        TypedHold::percentage(),
        FieldOptions().noEntry().defaultValue(100.0)};
    CStringField fld_addr_preparer {this, "fld_addr_preparer", FieldOptions().maxLength(80)};
    CStringField fld_city_preparer {this, "fld_city_preparer", FieldOptions().maxLength(80)};
    CIntField fld_iprov_preparer {this, "fld_iprov_preparer"};
    CStringField fld_postcode_preparer {
        this, "fld_postcode_preparer", FieldOptions().maxLength(10)};
    // One co-owner of the rental property.
    struct CoOwnerRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField firstname {this, "firstname", FieldOptions().maxLength(80)};
        CStringField lastname {this, "lastname", FieldOptions().maxLength(80)};
        CFloatField netincome {this, "netincome"};
        CPercentField percent {this, "percent", TypedHold::percentage(), FieldOptions().noEntry()};
        CStringField addr {this, "addr", FieldOptions().maxLength(80)};
    };
    FieldRows<CoOwnerRow, 4> fld_coowner_rows {this, "fld_coowner"};
    // One rental property: its address, units and gross rents.
    struct PropertyRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField addr {this, "addr", FieldOptions().maxLength(80)};
        CFloatField units {this, "units"};
        CFloatField income {this, "income"};
    };
    FieldRows<PropertyRow, 4> fld_property_rows {this, "fld_property"};
    CFloatField fld_property_rent {this, "fld_property_rent"};
    CFloatField fld_property_other_income {this, "fld_property_other_income"};
    CFloatField fld_property_total_income {this, "fld_property_total_income"};
    CBoolField fld_bReviewSupportFld {this, "fld_bReviewSupportFld"};
    CFloatField fld_6765 {this, "fld_6765", FieldOptions().code(6765)};
    CFloatField fld_5354 {this, "fld_5354", FieldOptions().code(5354)};
    CFloatField fld_6783 {this, "fld_6783", FieldOptions().code(6783)};
    CBoolField fld_pportion_usepercent {this, "fld_pportion_usepercent"};
    // One expense line: the amount and its personal part. Lines 1 to 13 each go to the record
    // under their own code; line 14 holds their totals.
    struct ExpenseRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField expense {this, "expense"};
        CFloatField personal {this, "personalexp"};
    };
    static constexpr int kExpenseLines = 13;
    static constexpr int kExpenseTotals = 14;
    // The file holds line 1, then the personal-use percentage, then lines 2 to 14.
    ExpenseRow fld_expense_row1 {this, "fld", 1};
    CFloatField fld_pportion_percent {this, "fld_pportion_percent", TypedHold::percentage()};
    FieldRows<ExpenseRow, kExpenseTotals - 1, 2> fld_expense_rows {this, "fld"};
    // 1 to kExpenseTotals.
    ExpenseRow &expenseRow(int number)
    {
        return number == 1 ? fld_expense_row1 : fld_expense_rows.row(number);
    }
    CFloatField fld_b {this, "fld_b"};
    CFloatField fld_9369 {this, "fld_9369", FieldOptions().code(9369)};
    CBoolField fld_c_overwrite {this, "fld_c_overwrite"};
    CFloatField fld_c {this, "fld_c"};
    CFloatField fld_9945 {this, "fld_9945", FieldOptions().code(9945)};
    CFloatField fld_subtotal_1 {this, "fld_subtotal_1"};
    CFloatField fld_9947 {this, "fld_9947", FieldOptions().code(9947)};
    CFloatField fld_subtotal_2 {this, "fld_subtotal_2"};
    CFloatField fld_9948 {this, "fld_9948", FieldOptions().code(9948)};
    CFloatField fld_subtotal_3 {this, "fld_subtotal_3"};
    CFloatField fld_9936 {this, "fld_9936", FieldOptions().code(9936)};
    CFloatField fld_d {this, "fld_d"};
    CFloatField fld_yourshare_d {this, "fld_yourshare_d"};
    CFloatField fld_9974 {this, "fld_9974", FieldOptions().code(9974)};
    CFloatField fld_9943 {this, "fld_9943", FieldOptions().code(9943)};
    CFloatField fld_9946 {this, "fld_9946", FieldOptions().code(9946)};
    RegistrationPoint m_ccaAreaAHere {[this] {
        registerCcaAreaA(*this);
    }};
    CBoolField fld_dontapplycownerpcnt {this, "fld_dontapplycownerpcnt"};
    FieldRows<StatementAssetRow, 4> fld_b_rows {this, "fld_b"};
    CFloatField fld_9925 {this, "fld_9925", FieldOptions().code(9925)};
    FieldRows<StatementAssetRow, 4> fld_c_rows {this, "fld_c"};
    CFloatField fld_9927 {this, "fld_9927", FieldOptions().code(9927)};
    FieldRows<StatementAssetRow, 4> fld_d_rows {this, "fld_d"};
    CFloatField fld_9926 {this, "fld_9926", FieldOptions().code(9926)};
    FieldRows<StatementAssetRow, 4> fld_e_rows {this, "fld_e"};
    CFloatField fld_9928 {this, "fld_9928", FieldOptions().code(9928)};
    CFloatField fld_9923 {this, "fld_9923", FieldOptions().code(9923)};
    CFloatField fld_9924 {this, "fld_9924", FieldOptions().code(9924)};
    CIntField fld_elect_105 {this, "fld_elect_105", FieldOptions().code(105).defaultValue(-1)};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    // A later edition's fields, after all the others.
    RegistrationPoint m_typedClaimsHere {[this] {
        registerTypedClaims(*this);
    }};

    // Set by the loss rule when it reduced line 9936 so that CCA creates no loss; never stored.
    bool m_bCCAReduced = false;

private:
    // Line 9936 from the total claim, then amount 9, line 9946 and the co-owners' shares.
    void calculateNetIncome();
    // The person's part of a dollar of the rows' claims.
    double ccaShare() const;

    // The loss rule held this statement's CCA back for the loss of another one, or of a rental
    // partnership.
    bool m_ccaHeldForOtherLosses = false;
    bool m_ccaHeldForPartnershipLoss = false;
    // The validation's word that the loss rule lowered the claim, with the rows it lowered.
    CString heldBackClaimsMessage();
};
