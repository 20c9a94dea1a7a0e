#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "OnceAFamilyClaim.h"

#include <list>

// BC479: the refundable British Columbia credits. The manager copies the taxpayer's facts and
// the results of the side forms in before Calculate01; fld_bc_credit goes to line 47900.
class TaxData_BC_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_BC_Credit();
    ~TaxData_BC_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    // Only one of a couple claims the sales tax credit, and only one the renter's tax credit,
    // each for both of them: on a coupled return the other spouse's BC479 tells whether they
    // claim them, and of two claims the filer's stands.
    void familyClaims(OnceAFamilyClaim::Entries &claims);
    // The box claims the sales tax credit for a British Columbia resident of at least 14.
    bool claimsSalesTaxCredit() const;
    // Six months of rent or more claim the renter's tax credit.
    bool claimsRentersCredit() const;

    CFloatField fld_t1_236_after_F5230 {this, "fld_t1_236_after_F5230"};
    CFloatField fld_t1_213 {this, "fld_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213"};
    CFloatField fld_UCCB {this, "fld_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB"};
    CFloatField fld_spouse_t1_236_after_F5230 {this, "fld_spouse_t1_236_after_F5230"};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_spouse_after_t1_213 {
        this, "fld_spouse_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_spouse_after_UCCB {
        this, "fld_spouse_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_inc {
        this, "fld_adjusted_family_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_adjusted_family_inc {
        this, "fld_after_adjusted_family_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_inc_forsalecredit {
        this, "fld_inc_forsalecredit", FieldOptions().noEntry().calculated()};
    CBoolField fld_bClaimSaleTaxCredit {this, "fld_bClaimSaleTaxCredit"};
    CFloatField fld_6033 {
        this, "fld_6033", FieldOptions().code(60330).noEntry().calculated().extra(1)};
    CFloatField fld_6035 {
        this, "fld_6035", FieldOptions().code(60350).noEntry().calculated().extra(1)};
    CBoolField fld_bCannotClaimSpouseCredit {this, "fld_bCannotClaimSpouseCredit"};
    CBoolField fld_bSpouseNonResident {this, "fld_bSpouseNonResident"};
    CFloatField fld_after_6035 {this, "fld_after_6035", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_salestc {this, "fld_b4_salestc", FieldOptions().noEntry().calculated()};
    CFloatField fld_saletc {this, "fld_saletc", FieldOptions().noEntry().calculated()};
    CBoolField fld_6089 {
        this, "fld_6089", FieldOptions().code(60890).extra(1).storedSince(FileVersion::V65537)};
    CFloatField fld_6048 {this, "fld_6048", FieldOptions().code(60480).extra(1)};
    CFloatField fld_6048_credit {this, "fld_6048_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line15 {this, "fld_Line15", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line15_1 {this, "fld_Line15_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedVC {this, "fld_UnusedVC"};
    CFloatField fld_60490 {this, "fld_60490", FieldOptions().code(60490).extra(3)};
    CStringField fld_60491 {this, "fld_60491", FieldOptions().code(60491).maxLength(9)};
    CFloatField fld_60495 {this, "fld_60495", FieldOptions().code(60495).extra(3)};
    CStringField fld_60496 {this, "fld_60496", FieldOptions().code(60496).maxLength(9)};
    CFloatField fld_vc_credit {this, "fld_vc_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6051 {this, "fld_6051", FieldOptions().code(60510).extra(3)};
    CFloatField fld_6053 {this, "fld_6053", FieldOptions().code(60530).extra(1)};
    CFloatField fld_60545 {this, "fld_60545", FieldOptions().code(60545).extra(1)};
    CFloatField fld_60546 {this, "fld_60546", FieldOptions().code(60546).extra(1)};
    CFloatField fld_after_F60546 {this, "fld_after_F60546", FieldOptions().noEntry().calculated()};
    CFloatField fld_6055 {this, "fld_6055", FieldOptions().code(60550).extra(1)};
    CFloatField fld_6056 {this, "fld_6056", FieldOptions().code(60560).extra(3)};
    CFloatField fld_60570 {this, "fld_60570", FieldOptions().code(60570).extra(3)};
    CFloatField fld_AfterF60570 {this, "fld_AfterF60570", FieldOptions().noEntry().calculated()};
    CFloatField fld_Temp32 {this, "fld_Temp32", FieldOptions().noEntry().calculated()};
    CFloatField fld_Temp32_1 {this, "fld_Temp32_1", FieldOptions().noEntry().calculated()};
    CStringField fld_RentAddr_1 {this, "fld_RentAddr_1", FieldOptions().maxLength(120)};
    CFloatField fld_RentAmt_1 {this, "fld_RentAmt_1"};
    // The months rented at each address, of the year's 12.
    CFloatField fld_RentMonth_1 {this, "fld_RentMonth_1", TypedHold::monthsOfTheYear()};
    CStringField fld_Landlord_1 {this, "fld_Landlord_1", FieldOptions().maxLength(120)};
    CStringField fld_RentAddr_2 {this, "fld_RentAddr_2", FieldOptions().maxLength(120)};
    CFloatField fld_RentAmt_2 {this, "fld_RentAmt_2"};
    CFloatField fld_RentMonth_2 {this, "fld_RentMonth_2", TypedHold::monthsOfTheYear()};
    CStringField fld_Landlord_2 {this, "fld_Landlord_2", FieldOptions().maxLength(120)};
    CStringField fld_RentAddr_3 {this, "fld_RentAddr_3", FieldOptions().maxLength(120)};
    CFloatField fld_RentAmt_3 {this, "fld_RentAmt_3"};
    CFloatField fld_RentMonth_3 {this, "fld_RentMonth_3", TypedHold::monthsOfTheYear()};
    CStringField fld_Landlord_3 {this, "fld_Landlord_3", FieldOptions().maxLength(120)};
    CFloatField fld_60575 {this, "fld_60575", FieldOptions().code(60575).noEntry().calculated()};
    CFloatField fld_AdjFamnetInc {this, "fld_AdjFamnetInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterBase {this, "fld_AfterBase", FieldOptions().noEntry().calculated()};
    CFloatField fld_BeforeF60576 {this, "fld_BeforeF60576", FieldOptions().noEntry().calculated()};
    CFloatField fld_60576 {this, "fld_60576", FieldOptions().code(60576).noEntry().calculated()};
    CFloatField fld_bc_credit {this, "fld_bc_credit", FieldOptions().noEntry().calculated()};

    bool m_bHasSpouse = false;
    int m_iAge = -1;
    bool m_bDeceased = false;
    bool m_bBankrupt = false;
    // The coupled exchange's view of the spouse's claims (see familyClaims); what they give up
    // is lines 13 and 41.
    OnceAFamilyClaim m_salesTaxClaim;
    OnceAFamilyClaim m_rentersClaim;

private:
    double monthsOfRent() const;
};
