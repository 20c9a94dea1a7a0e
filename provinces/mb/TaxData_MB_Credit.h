#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "OnceAFamilyClaim.h"

#include <list>

// MB479: the refundable Manitoba credits of the year, from the adjusted family net income: the
// personal tax credit, the education property tax and renters credits, the seniors school tax
// rebate, the school tax credit for homeowners, the social assistance factor and the other
// credits. The manager sets the m_ members and calls the two calculation members in its credit
// stage.
class TaxData_MB_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_MB_Credit();
    ~TaxData_MB_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Lines 1 to 83.
    int CalculateBeforeOdourCredit();
    // Lines 84 to 99, after the side forms.
    int CalculateCredit();
    bool CanClaimSpouseBasicCredit() const;
    // The personal tax credit is worked on family income and takes the spouse's basic credit on
    // line 9, so only one of a couple claims it for both: on a coupled return the other
    // spouse's MB479 tells whether they claim it, and of two claims the filer's stands.
    // Only one of a couple claims the education property tax credit for their principal
    // residence, and the same one the school tax credit for homeowners and the seniors school
    // tax rebate, both worked on that credit's lines: of two such claims the filer's stand. Apart
    // for medical reasons (line 60890), each claims for their own residence.
    void familyClaims(OnceAFamilyClaim::Entries &claims);
    // The person's box claims the personal tax credit, a Manitoba resident's, and no spouse's
    // claim takes it.
    bool claimsPersonalTaxCredit() const;
    // The person claims the personal tax credit, the spouse's claim takes it and it would give
    // something: validation and the paper say so.
    bool personalClaimGivesWay() const;
    // On page 1, the note that the spouse's claim of the personal tax credit takes this one's.
    QStringList printedNotes() const override;
    // A Manitoba resident's return claims the education property tax credit on school taxes or
    // an advance, or the rebate on line 61170.
    bool claimsSchoolTaxCredits() const;
    // Whether the social assistance question must be answered.
    bool _needF61255Option() const;

    CFloatField fld_t1_236 {this, "fld_t1_236"};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236"};
    CFloatField fld_t1_213 {this, "fld_t1_213"};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_t1_213 {
        this, "fld_spouse_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_UCCB {this, "fld_UCCB"};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_UCCB {
        this, "fld_spouse_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", FieldOptions().noEntry().calculated()};
    CStringField fld_6089 {this, "fld_6089", FieldOptions().code(6089).maxLength(120)};
    CBoolField fld_t1con_bF6089 {this,
        "fld_t1con_bF6089",
        FieldOptions().code(60890).extra(1).storedSince(FileVersion::V65537)};
    CBoolField fld_bClaimPersonCredit {this, "fld_bClaimPersonCredit"};
    CFloatField fld_basic_credit {this, "fld_basic_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_age_credit {this, "fld_age_credit"};
    CBoolField fld_ws_bSpouseNonResident {this, "fld_ws_bSpouseNonResident"};
    CFloatField fld_spouse_basic_credit {this, "fld_spouse_basic_credit"};
    CBoolField fld_ws_bCantClaimSpouseCredit {this, "fld_ws_bCantClaimSpouseCredit"};
    CBoolField fld_bClaimSpouseAgeCredit {this, "fld_bClaimSpouseAgeCredit"};
    CFloatField fld_spouseage_basic_credit {this, "fld_spouseage_basic_credit"};
    CBoolField fld_bClaimSpouseDisabilityCredit {this, "fld_bClaimSpouseDisabilityCredit"};
    CFloatField fld_disability_spouse_credit {this, "fld_disability_spouse_credit"};
    CFloatField fld_60900 {
        this, "fld_60900", FieldOptions().code(60900).noEntry().calculated().extra(1)};
    CFloatField fld_dependant_credit {this, "fld_dependant_credit"};
    // Counts of people, none below 0.
    CFloatField fld_6095 {this,
        "fld_6095",
        TypedHold::zeroOrMore(Counted::Persons),
        FieldOptions().code(60950).extra(1)};
    CFloatField fld_60950_credit {this, "fld_60950_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6097 {this,
        "fld_6097",
        TypedHold::zeroOrMore(Counted::Persons),
        FieldOptions().code(60970).extra(1)};
    CFloatField fld_60970_credit {this, "fld_60970_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6099 {this,
        "fld_6099",
        TypedHold::zeroOrMore(Counted::Persons),
        FieldOptions().code(60999).extra(1)};
    CFloatField fld_60999_credit {this, "fld_60999_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_61050 {
        this, "fld_61050", FieldOptions().code(61050).noEntry().calculated().extra(1)};
    CFloatField fld_before_personal_credit_rate {
        this, "fld_before_personal_credit_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_personal_credit {this, "fld_before_personal_credit"};
    CFloatField fld_personal_credit {
        this, "fld_personal_credit", FieldOptions().noEntry().calculated()};
    CBoolField fld_bClaimEduCredit {this, "fld_bClaimEduCredit"};
    CStringField fld_addr_1 {this, "fld_addr_1", FieldOptions().maxLength(120)};
    // Days of the year.
    CFloatField fld_days_1 {this, "fld_days_1", TypedHold::daysOfTheYear()};
    CFloatField fld_SchoolTax_1 {this, "fld_SchoolTax_1"};
    CStringField fld_matename_1 {this, "fld_matename_1", FieldOptions().maxLength(140)};
    CStringField fld_city_1 {this, "fld_city_1", FieldOptions().maxLength(100)};
    CStringField fld_rollnumber_1 {this, "fld_rollnumber_1", FieldOptions().maxLength(60)};
    CStringField fld_addr_2 {this, "fld_addr_2", FieldOptions().maxLength(120)};
    CFloatField fld_days_2 {this, "fld_days_2", TypedHold::daysOfTheYear()};
    CFloatField fld_SchoolTax_2 {this, "fld_SchoolTax_2"};
    CStringField fld_matename_2 {this, "fld_matename_2", FieldOptions().maxLength(140)};
    CStringField fld_city_2 {this, "fld_city_2", FieldOptions().maxLength(100)};
    CStringField fld_rollnumber_2 {this, "fld_rollnumber_2", FieldOptions().maxLength(60)};
    CStringField fld_addr_3 {this, "fld_addr_3", FieldOptions().maxLength(120)};
    CFloatField fld_days_3 {this, "fld_days_3", TypedHold::daysOfTheYear()};
    CFloatField fld_SchoolTax_3 {this, "fld_SchoolTax_3"};
    CStringField fld_matename_3 {this, "fld_matename_3", FieldOptions().maxLength(140)};
    CStringField fld_city_3 {this, "fld_city_3", FieldOptions().maxLength(100)};
    CStringField fld_rollnumber_3 {this, "fld_rollnumber_3", FieldOptions().maxLength(60)};
    CStringField fld_addr_4 {this, "fld_addr_4", FieldOptions().maxLength(120)};
    CFloatField fld_days_4 {this, "fld_days_4", TypedHold::daysOfTheYear()};
    CFloatField fld_SchoolTax_4 {this, "fld_SchoolTax_4"};
    CStringField fld_matename_4 {this, "fld_matename_4", FieldOptions().maxLength(140)};
    CStringField fld_city_4 {this, "fld_city_4", FieldOptions().maxLength(100)};
    CStringField fld_rollnumber_4 {this, "fld_rollnumber_4", FieldOptions().maxLength(60)};
    CFloatField fld_61120 {this, "fld_61120", FieldOptions().code(61120).extra(1)};
    CFloatField fld_61140 {this, "fld_61140", FieldOptions().code(61140).extra(1)};
    CFloatField fld_61160 {
        this, "fld_61160", FieldOptions().code(61160).noEntry().calculated().extra(1)};
    CFloatField fld_after_61160 {this, "fld_after_61160", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income_1 {
        this, "fld_adjusted_family_income_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_27 {this, "fld_27", FieldOptions().code(27).noEntry().calculated()};
    CFloatField fld_age65_edu_credit {
        this, "fld_age65_edu_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_age_edu_credit {
        this, "fld_age_edu_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_61163 {this, "fld_61163", FieldOptions().code(61163).noEntry().calculated()};
    CRateField fld_61163_rate {this, "fld_61163_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_61163 {this, "fld_after_61163", FieldOptions().noEntry().calculated()};
    CFloatField fld_min_25_29 {this, "fld_min_25_29", FieldOptions().noEntry().calculated()};
    CFloatField fld_61140_1 {this, "fld_61140_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_edu_credit {this, "fld_edu_credit", FieldOptions().noEntry().calculated()};
    CStringField fld_RentAddr_1 {this, "fld_RentAddr_1", FieldOptions().maxLength(120)};
    CFloatField fld_RentPaid_1 {this, "fld_RentPaid_1"};
    // Months rented, of the year's 12.
    CFloatField fld_RentMonth_1 {this, "fld_RentMonth_1", TypedHold::monthsOfTheYear()};
    CStringField fld_RentMatename_1 {this, "fld_RentMatename_1", FieldOptions().maxLength(140)};
    CStringField fld_Landlord_1 {this, "fld_Landlord_1", FieldOptions().maxLength(100)};
    CStringField fld_RentAddr_2 {this, "fld_RentAddr_2", FieldOptions().maxLength(120)};
    CFloatField fld_RentPaid_2 {this, "fld_RentPaid_2"};
    CFloatField fld_RentMonth_2 {this, "fld_RentMonth_2", TypedHold::monthsOfTheYear()};
    CStringField fld_RentMatename_2 {this, "fld_RentMatename_2", FieldOptions().maxLength(140)};
    CStringField fld_Landlord_2 {this, "fld_Landlord_2", FieldOptions().maxLength(100)};
    CStringField fld_RentAddr_3 {this, "fld_RentAddr_3", FieldOptions().maxLength(120)};
    CFloatField fld_RentPaid_3 {this, "fld_RentPaid_3"};
    CFloatField fld_RentMonth_3 {this, "fld_RentMonth_3", TypedHold::monthsOfTheYear()};
    CStringField fld_RentMatename_3 {this, "fld_RentMatename_3", FieldOptions().maxLength(140)};
    CStringField fld_Landlord_3 {this, "fld_Landlord_3", FieldOptions().maxLength(100)};
    CStringField fld_RentAddr_4 {this, "fld_RentAddr_4", FieldOptions().maxLength(120)};
    CFloatField fld_RentPaid_4 {this, "fld_RentPaid_4"};
    CFloatField fld_RentMonth_4 {this, "fld_RentMonth_4", TypedHold::monthsOfTheYear()};
    CStringField fld_RentMatename_4 {this, "fld_RentMatename_4", FieldOptions().maxLength(140)};
    CStringField fld_Landlord_4 {this, "fld_Landlord_4", FieldOptions().maxLength(100)};
    CFloatField fld_b4_61165 {this, "fld_b4_61165", FieldOptions().noEntry().calculated()};
    CFloatField fld_61165 {this, "fld_61165", FieldOptions().code(61165)};
    CFloatField fld_FromLine6 {this, "fld_FromLine6", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt37 {this, "fld_Amt37"};
    CFloatField fld_Amt38 {this, "fld_Amt38", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt40 {this, "fld_Amt40"};
    CFloatField fld_Amt41 {this, "fld_Amt41"};
    CFloatField fld_61167 {this, "fld_61167", FieldOptions().code(61167)};
    CFloatField fld_Amt43 {this, "fld_Amt43"};
    CFloatField fld_RenterTC {this, "fld_RenterTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_RenterTC {
        this, "fld_after_RenterTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_61170 {this, "fld_61170", FieldOptions().code(61170).extra(1)};
    CFloatField fld_after_61170 {this, "fld_after_61170", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt49 {this, "fld_Amt49", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt50 {this, "fld_Amt50", FieldOptions().noEntry().calculated()};
    CFloatField fld_FamIncome {this, "fld_FamIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterBaseAmt {this, "fld_AfterBaseAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_B4SeniorSchTaxRebate {
        this, "fld_B4SeniorSchTaxRebate", FieldOptions().noEntry().calculated()};
    CFloatField fld_SeniorSchTaxRebate {
        this, "fld_SeniorSchTaxRebate", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterSeniorSchTaxRebate {
        this, "fld_AfterSeniorSchTaxRebate", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterSeniorSchTaxRebate_1 {
        this, "fld_AfterSeniorSchTaxRebate_1", FieldOptions().noEntry().calculated()};
    CBoolField fld_bClaimSchCredit {this, "fld_bClaimSchCredit"};
    CFloatField fld_AdjFamInc1 {this, "fld_AdjFamInc1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_AdjFamInc {
        this, "fld_after_AdjFamInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61200 {this, "fld_b4_61200", FieldOptions().noEntry().calculated()};
    CFloatField fld_61200 {this, "fld_61200", FieldOptions().code(61200).extra(1)};
    CFloatField fld_allow_occu_cost {
        this, "fld_allow_occu_cost", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt67 {this, "fld_Amt67", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt68 {this, "fld_Amt68", FieldOptions().noEntry().calculated()};
    CFloatField fld_seniro_rebate1 {
        this, "fld_seniro_rebate1", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6124 {this, "fld_before_6124", FieldOptions().noEntry().calculated()};
    CFloatField fld_61240 {
        this, "fld_61240", FieldOptions().code(61240).noEntry().calculated().extra(1)};
    CFloatField fld_after_61240 {this, "fld_after_61240", FieldOptions().noEntry().calculated()};
    CFloatField fld_personal_credit_1 {
        this, "fld_personal_credit_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_61255 {this, "fld_before_61255", FieldOptions().noEntry().calculated()};
    CFloatField fld_61255 {this, "fld_61255", FieldOptions().code(61255)};
    CFloatField fld_61255_forprint {this, "fld_61255_forprint"};
    CIntField fld_61255_option {this, "fld_61255_option", FieldOptions().defaultValue(-1)};
    CFloatField fld_61255_condensed {
        this, "fld_61255_condensed", FieldOptions().code(61255).extra(3)};
    CFloatField fld_after_61255 {this, "fld_after_61255", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61260 {this, "fld_b4_61260", FieldOptions().noEntry().calculated()};
    CBoolField fld_b61260 {this, "fld_b61260"};
    CFloatField fld_61260 {
        this, "fld_61260", FieldOptions().code(61260).noEntry().calculated().extra(3)};
    CFloatField fld_after_61260 {this, "fld_after_61260", FieldOptions().noEntry().calculated()};
    CFloatField fld_61268 {this, "fld_61268", FieldOptions().code(61268).extra(1)};
    CFloatField fld_61268a {this, "fld_61268a", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_61268 {this, "fld_after_61268", FieldOptions().noEntry().calculated()};
    CFloatField fld_6131 {this, "fld_6131", FieldOptions().code(61310).extra(3)};
    CFloatField fld_after_coop_credit {
        this, "fld_after_coop_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_61340 {this, "fld_61340", FieldOptions().code(61340).extra(3)};
    CFloatField fld_b4_61380 {this, "fld_b4_61380", FieldOptions().noEntry().calculated()};
    CFloatField fld_61380 {this, "fld_61380", FieldOptions().code(61380).extra(3)};
    CFloatField fld_61390 {this, "fld_61390", FieldOptions().code(61390).extra(3)};
    CFloatField fld_after_6139 {this, "fld_after_6139", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_6143 {this, "fld_b4_6143", FieldOptions().noEntry().calculated()};
    CFloatField fld_6143 {this, "fld_6143", FieldOptions().code(61430).extra(3)};
    CFloatField fld_after_6143 {this, "fld_after_6143", FieldOptions().noEntry().calculated()};
    CFloatField fld_PrintIncome {this, "fld_PrintIncome"};
    CFloatField fld_6148 {
        this, "fld_6148", FieldOptions().code(61480).noEntry().calculated().extra(3)};
    CFloatField fld_b4_6135 {this, "fld_b4_6135", FieldOptions().noEntry().calculated()};
    CFloatField fld_6135 {this, "fld_6135", FieldOptions().code(61484).extra(3)};
    CFloatField fld_b4_6137 {this, "fld_b4_6137", FieldOptions().noEntry().calculated()};
    CFloatField fld_6137 {this, "fld_6137", FieldOptions().code(61490).extra(3)};
    CFloatField fld_b4_61495 {this, "fld_b4_61495", FieldOptions().noEntry().calculated()};
    CFloatField fld_61495 {this, "fld_61495", FieldOptions().code(61495).extra(3)};
    CFloatField fld_61495_credit {this, "fld_61495_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_mb_credit {this, "fld_mb_credit", FieldOptions().noEntry().calculated()};

    bool m_bHasSpouse = false;
    bool m_bWidowed = false;
    int m_iAge = 0;
    bool m_bAgeNotUnder65 = false;
    bool m_bAge55Plus = false;
    bool m_bSpouseAgeNotUnder65 = false;
    bool m_bHasEligibleDependant = false;
    bool m_bSocialAssistance = false;
    bool m_bSpouseNoSocialAssistance = false;
    // The coupled exchange's view of the spouse's claims (see familyClaims); what they give up
    // is line 19, and lines 33, 56 and 71.
    OnceAFamilyClaim m_personalClaim;
    OnceAFamilyClaim m_schoolTaxClaim;
    double m_dPeriodDays = 0.0;
    double m_dDaysInYear = 0.0;
    // The return's main province is Manitoba: the claims count only then.
    bool isManitoba() const;

private:
    void personalTaxCredit();
    void clearPersonalCreditLines();
    void clearSchoolTaxCreditLines();
    void educationPropertyTaxCredit();
    void rentersAndSeniorsCredits();
    void homeownersSchoolTaxCredit();
    void socialAssistanceFactor();
};
