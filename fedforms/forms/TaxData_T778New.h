#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST778EarnedIncome.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "OwnWorksheet.h"

#include <array>

struct _OneDependantInfoStru;

// T778: child care expenses deduction.
class TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T778New();
    ~TaxData_T778New() override;

    // Parts A to D: the deduction for line 21400 in fld_result.
    int Calculate01();
    // Earned income (fld_6_a) from its worksheet's total.
    int CalculateByWorkSheet();
    // The chart rows' names, birth dates and health boxes from the dependant list.
    void SyncDependantInfo();
    // The counts of lines 1 to 3 from every child in the dependant list.
    int GetChildCareLimit();
    // Adds one payment to its category and, for a child aged 6 or younger, to line 67954.
    void SortChildCareExpense(int position, double amount);

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    static constexpr double WeeksInYear = 52.0;

    // The other spouse's higher-income box, handed over by the coupled exchange.
    enum SpouseTick { NoSpouseT778, SpouseNotTicked, SpouseTicked };
    void setSpouseHigherIncomeTick(SpouseTick tick);
    // The box of the higher net income, which a sole supporting person's answer overrides: that
    // person always takes the lower-income route. The box stays the person's answer.
    bool takesHigherIncomeRoute() const
    {
        return fld_bIsHigherIncome.IsChecked() && !fld_bOnlySupportPerson.IsChecked();
    }

    // Part A: eligible children, positions 1 to 12 in the dependant list (0 for none).
    // One eligible child: who, when born, and whether disabled or infirm.
    struct ChildRow : FieldRow
    {
        using FieldRow::FieldRow;
        CIntField idxFullInfoDep {this, "idxFullInfoDep"};
        CStringField fullname {this, "fullname", FieldOptions().maxLength(170)};
        CDateField kid_bdate {this, "kid_bdate"};
        CBoolField kid_disabled {this, "kid_disabled"};
        CBoolField kid_infirm {this, "kid_infirm"};
    };
    FieldRows<ChildRow, 8> fld_child_rows {this, "fld"};

    // Part A: child care payments.
    // One child care payment: the child, the provider, the amount and the weeks.
    struct CareRow : FieldRow
    {
        using FieldRow::FieldRow;
        CIntField idxDep {this, "idxDep"};
        CStringField kid_fn {this, "kid_fn", FieldOptions().maxLength(80)};
        CStringField kid_ln {this, "kid_ln", FieldOptions().maxLength(80)};
        CFloatField kid_exp {this, "kid_exp"};
        CStringField kid_org {this, "kid_org", FieldOptions().maxLength(80)};
        // The weeks of a stay in a boarding school or an overnight camp.
        CFloatField kid_weeks {this, "kid_weeks", TypedHold::upTo(Counted::Weeks, WeeksInYear)};
    };
    FieldRows<CareRow, 8> fld_care_rows {this, "fld"};

    // Parts B to D.
    CFloatField fld_67950 {
        this, "fld_67950", FieldOptions().code(67950).noEntry().calculated().extra(1)};
    CFloatField fld_6794 {this, "fld_6794", FieldOptions().code(67954).extra(1)};
    CBoolField fld_overwrite_6794 {this, "fld_overwrite_6794"};
    CBoolField fld_1_overwrite {this, "fld_1_overwrite"};
    // The children of lines 1 to 3, at most those the dependant list counts, since an overwrite
    // only lowers them.
    CFloatField fld_1_a {this, "fld_1_a", childrenOf(BornInOrAfter2017)};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1).noEntry().calculated()};
    CBoolField fld_2_overwrite {this, "fld_2_overwrite"};
    CFloatField fld_2_a {this, "fld_2_a", childrenOf(DisabilityAmount)};
    CFloatField fld_67960 {
        this, "fld_67960", FieldOptions().code(67960).noEntry().calculated().extra(1)};
    CBoolField fld_3_overwrite {this, "fld_3_overwrite"};
    CFloatField fld_3_a {this, "fld_3_a", childrenOf(OlderOrInfirm)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).noEntry().calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_kid_exptotal_1 {this, "fld_kid_exptotal_1"};
    CFloatField fld_6_a {this, "fld_6_a"};
    OwnWorksheet<DataWST778EarnedIncome> fld_ws_6_a {this, "fld_ws_6_a"};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CBoolField fld_bIsHigherIncome {this, "fld_bIsHigherIncome"};
    CBoolField fld_bOnlySupportPerson {this, "fld_bOnlySupportPerson"};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CStringField fld_name_lowincome {this, "fld_name_lowincome", FieldOptions().maxLength(40)};
    CStringField fld_sin_lowincome {this, "fld_sin_lowincome", FieldOptions().maxLength(12)};
    CFloatField fld_net_lowincome {this, "fld_net_lowincome"};
    CBoolField fld_Is_A {this, "fld_Is_A"};
    CBoolField fld_Is_B {this, "fld_Is_B"};
    CBoolField fld_Is_C {this, "fld_Is_C"};
    CBoolField fld_Is_D {this, "fld_Is_D"};
    CBoolField fld_Is_E {this, "fld_Is_E"};
    CBoolField fld_Is_F {this, "fld_Is_F"};
    CFloatField fld_4_1 {this, "fld_4_1"};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12).noEntry().calculated()};
    CFloatField fld_week1 {this, "fld_week1", TypedHold::upTo(Counted::Weeks, WeeksInYear)};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_month1 {this, "fld_month1", TypedHold::monthsOfTheYear()};
    CFloatField fld_67980 {
        this, "fld_67980", FieldOptions().code(67980).noEntry().calculated().extra(1)};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_week2 {this, "fld_week2", TypedHold::upTo(Counted::Weeks, WeeksInYear)};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
    CFloatField fld_month2 {this, "fld_month2", TypedHold::monthsOfTheYear()};
    CFloatField fld_67990 {
        this, "fld_67990", FieldOptions().code(67990).noEntry().calculated().extra(1)};
    CFloatField fld_19 {this, "fld_19", FieldOptions().code(19).noEntry().calculated()};
    CFloatField fld_20 {this, "fld_20", FieldOptions().code(20).noEntry().calculated()};
    CFloatField fld_21 {this, "fld_21", FieldOptions().code(21).noEntry().calculated()};
    CFloatField fld_21_a {this, "fld_21_a"};
    CFloatField fld_22 {this, "fld_22", FieldOptions().code(22).noEntry().calculated()};
    CFloatField fld_23 {this, "fld_23", FieldOptions().code(23).noEntry().calculated()};
    CFloatField fld_24 {this, "fld_24", FieldOptions().code(24).noEntry().calculated()};
    CFloatField fld_result {this, "fld_result", FieldOptions().noEntry().calculated()};

    // Not stored: child care paid for each category of children (under 7, eligible for the
    // disability amount, 7 to 16 or infirm), refilled by every calculation.
    double m_dExpUnder7 = 0.0;
    double m_dExpDisabled = 0.0;
    double m_dExp7To16 = 0.0;

private:
    enum Category { BornInOrAfter2017, DisabilityAmount, OlderOrInfirm, NotEligible };
    static Category categoryOf(const _OneDependantInfoStru &child);
    // The children of the dependant list in each category.
    std::array<int, NotEligible + 1> childrenByCategory() const;
    // A count of the children of a category, held at those the dependant list counts.
    TypedHold childrenOf(Category category);
    // The dependant at a 1-based position; null for none.
    const _OneDependantInfoStru *dependantAt(int position) const;
    void calculatePartB();
    void calculatePartsCAndD();

    SpouseTick m_spouseTick = NoSpouseT778;
};
