#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// MB428-A: the Manitoba family tax benefit, fixed amounts for the family less 9 % of net income.
// The manager sets the m_ members and calls Calculate01 in every pass.
class TaxData_MB_428A : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_MB_428A();
    ~TaxData_MB_428A() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_basic_reduction {
        this, "fld_basic_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_reduction {this, "fld_spouse_reduction"};
    CFloatField fld_dep_reduction {this, "fld_dep_reduction"};
    CFloatField fld_age_reduction {this, "fld_age_reduction"};
    CFloatField fld_60700 {this, "fld_60700", FieldOptions().code(60700).extra(1)};
    CFloatField fld_60710 {this, "fld_60710", FieldOptions().code(60710).extra(1)};
    // Counts of claims and of dependants, none below 0.
    CFloatField fld_60720 {this,
        "fld_60720",
        TypedHold::zeroOrMore(Counted::Count),
        FieldOptions().code(60720).extra(1)};
    CFloatField fld_60720_credit {this, "fld_60720_credit", FieldOptions().noEntry().calculated()};
    CBoolField fld_60740_overwrite {this, "fld_60740_overwrite"};
    CFloatField fld_60740 {this,
        "fld_60740",
        TypedHold::zeroOrMore(Counted::Count),
        FieldOptions().code(60740).extra(1)};
    CFloatField fld_60740_credit {this, "fld_60740_credit", FieldOptions().noEntry().calculated()};
    CBoolField fld_60760_overwrite {this, "fld_60760_overwrite"};
    CFloatField fld_60760 {this,
        "fld_60760",
        TypedHold::zeroOrMore(Counted::Count),
        FieldOptions().code(60760).extra(1)};
    CFloatField fld_60760_credit {this, "fld_60760_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_beforeline236 {
        this, "fld_beforeline236", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_236 {this, "fld_t1_236"};
    CFloatField fld_b4_familyreduction {
        this, "fld_b4_familyreduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_familyreduction {
        this, "fld_familyreduction", FieldOptions().noEntry().calculated()};
    CStringField fld_childname_1 {this, "fld_childname_1", FieldOptions().maxLength(120)};
    CStringField fld_relation_1 {this, "fld_relation_1", FieldOptions().maxLength(40)};
    CDateField fld_date_1 {this, "fld_date_1"};
    CStringField fld_sin_1 {this, "fld_sin_1", FieldOptions().maxLength(20)};
    CStringField fld_childname_2 {this, "fld_childname_2", FieldOptions().maxLength(120)};
    CStringField fld_relation_2 {this, "fld_relation_2", FieldOptions().maxLength(40)};
    CDateField fld_date_2 {this, "fld_date_2"};
    CStringField fld_sin_2 {this, "fld_sin_2", FieldOptions().maxLength(20)};
    CStringField fld_childname_3 {this, "fld_childname_3", FieldOptions().maxLength(120)};
    CStringField fld_relation_3 {this, "fld_relation_3", FieldOptions().maxLength(40)};
    CDateField fld_date_3 {this, "fld_date_3"};
    CStringField fld_sin_3 {this, "fld_sin_3", FieldOptions().maxLength(20)};
    CStringField fld_childname_4 {this, "fld_childname_4", FieldOptions().maxLength(120)};
    CStringField fld_relation_4 {this, "fld_relation_4", FieldOptions().maxLength(40)};
    CDateField fld_date_4 {this, "fld_date_4"};
    CStringField fld_sin_4 {this, "fld_sin_4", FieldOptions().maxLength(20)};
    CStringField fld_childname_5 {this, "fld_childname_5", FieldOptions().maxLength(120)};
    CStringField fld_relation_5 {this, "fld_relation_5", FieldOptions().maxLength(40)};
    CDateField fld_date_5 {this, "fld_date_5"};
    CStringField fld_sin_5 {this, "fld_sin_5", FieldOptions().maxLength(20)};

    double m_dPeriodDays = 0.0;
    double m_dDaysInYear = 0.0;
    bool m_bHasSpouse = false;
    bool m_bHigherNetIncome = false;
    bool m_bClaimsDisability = false;
    bool m_bAgeNotUnder65 = false;
    bool m_bSpouseAgeTransfer = false;
    bool m_bSpouseDisabilityTransfer = false;
    int m_iInfirmDependants18Plus = 0;
    int m_iChildren0To18 = 0;
    double m_dSpouseAmount = 0.0;
    double m_dDependantAmount = 0.0;

private:
    // Of a couple, only the spouse with the higher net income claims the dependants.
    bool claimsDependants() const;
    // The disability claims line 60720 gives an amount for.
    double countedDisabilityClaims() const;
};
