#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

struct _OneDependantInfoStru;

// Federal Schedule 5: amounts for the spouse or common-law partner and dependants.
class TaxData_Sch5 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch5();
    ~TaxData_Sch5() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    // Lines 30300, 30400, 30425 and 30450; the driver sets the plain members below first.
    int Calculate01();
    // Copies the chosen dependants' details from the family's dependant list.
    void SyncDependantInfo();
    // Dependants by 1-based position; a position outside the list names nobody.
    int getDepAge(int n) const;
    bool IsEligibleForDepAmount(int n) const;
    bool IsEligibleForInfirmDepAmount(int n) const;
    // Infirm slot k (1 to 3) holds a dependant.
    bool IsClaimedInfirmDependant(int k) const;
    // No dependant of this edition qualifies for the test, so the answer is always no.
    bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double amount);

    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CBoolField fld_ws_ReconcileOrLivingApart {this, "fld_ws_ReconcileOrLivingApart"};
    CDateField fld_ws_maritalchange_date {this, "fld_ws_maritalchange_date"};
    CBoolField fld_ws_303_apply {this, "fld_ws_303_apply"};
    CBoolField fld_5522_print {this, "fld_5522_print"};
    CDateField fld_maritalchange_date_5522 {this, "fld_maritalchange_date_5522"};
    CFloatField fld_303_BaseAmt {this, "fld_303_BaseAmt", FieldOptions().noEntry().calculated()};
    CBoolField fld_ws_5109_apply {this, "fld_ws_5109_apply"};
    CFloatField fld_51090 {this, "fld_51090", FieldOptions().code(51090).noEntry().calculated()};
    CFloatField fld_after_51090 {this, "fld_after_51090", FieldOptions().noEntry().calculated()};
    CFloatField fld_SpouseIncomeLine236 {
        this, "fld_SpouseIncomeLine236", FieldOptions().noEntry().calculated()};
    CFloatField fld_30300 {this, "fld_30300", FieldOptions().code(30300).noEntry().calculated()};
    CIntField fld_idxDep {this, "fld_idxDep", FieldOptions().attr(FieldAttr::Keep)};
    CBoolField fld_5529_print {this, "fld_5529_print"};
    CDateField fld_maritalchange_date_5529 {this, "fld_maritalchange_date_5529"};
    CStringField fld_eqspouse_last_name {
        this, "fld_eqspouse_last_name", FieldOptions().maxLength(40)};
    CStringField fld_eqspouse_first_name {
        this, "fld_eqspouse_first_name", FieldOptions().maxLength(40)};
    CStringField fld_eqspouse_sin {this, "fld_eqspouse_sin", FieldOptions().maxLength(9)};
    CStringField fld_eqspouse_addr {this, "fld_eqspouse_addr", FieldOptions().maxLength(80)};
    CDateField fld_eqspouse_birthdate {this, "fld_eqspouse_birthdate"};
    CStringField fld_eqspouse_relationship {
        this, "fld_eqspouse_relationship", FieldOptions().maxLength(20)};
    CIntField fld_eqspouse_bInfirm {this, "fld_eqspouse_bInfirm", FieldOptions().defaultValue(-1)};
    CFloatField fld_eqspouse_baseamount {
        this, "fld_eqspouse_baseamount", FieldOptions().noEntry().calculated()};
    CBoolField fld_ws_bF30400FCA {this, "fld_ws_bF30400FCA"};
    CFloatField fld_5110 {this, "fld_5110", FieldOptions().code(51100).noEntry().calculated()};
    CFloatField fld_5110_after {this, "fld_5110_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_eqspouse_netincome {
        this, "fld_eqspouse_netincome", FieldOptions().code(51106).noEntry().calculated()};
    CFloatField fld_eqspouse_claim {
        this, "fld_eqspouse_claim", FieldOptions().noEntry().calculated()};
    CFloatField fld_F304BaseAmount {
        this, "fld_F304BaseAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_F304NetIncome {
        this, "fld_F304NetIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_F304Line3 {this, "fld_F304Line3", FieldOptions().noEntry().calculated()};
    CFloatField fld_F304Line4 {this, "fld_F304Line4", FieldOptions().noEntry().calculated()};
    CFloatField fld_F304Line5 {this, "fld_F304Line5", FieldOptions().noEntry().calculated()};
    CIntField fld_ws_iF304Use303or305 {this, "fld_ws_iF304Use303or305"};
    CFloatField fld_InfirmDep_BaseAmount_print {this, "fld_InfirmDep_BaseAmount_print"};
    CIntField fld_idxInfirmDep1 {this, "fld_idxInfirmDep1"};
    CStringField fld_InfirmDep_lastname_1 {
        this, "fld_InfirmDep_lastname_1", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_firstname_1 {
        this, "fld_InfirmDep_firstname_1", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_addr_1 {this, "fld_InfirmDep_addr_1", FieldOptions().maxLength(80)};
    CDateField fld_InfirmDep_birthdate_1 {this, "fld_InfirmDep_birthdate_1"};
    CStringField fld_InfirmDep_relationship_1 {
        this, "fld_InfirmDep_relationship_1", FieldOptions().maxLength(20)};
    CFloatField fld_InfirmDep_netincome_1 {
        this, "fld_InfirmDep_netincome_1", FieldOptions().noEntry().calculated()};
    CStringField fld_InfirmDep_infirmity_1 {
        this, "fld_InfirmDep_infirmity_1", FieldOptions().maxLength(20)};
    CBoolField fld_InfirmDep_overwrite_1 {this, "fld_InfirmDep_overwrite_1"};
    CFloatField fld_InfirmDep_claim_1 {this, "fld_InfirmDep_claim_1"};
    CIntField fld_idxInfirmDep2 {this, "fld_idxInfirmDep2"};
    CStringField fld_InfirmDep_lastname_2 {
        this, "fld_InfirmDep_lastname_2", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_firstname_2 {
        this, "fld_InfirmDep_firstname_2", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_addr_2 {this, "fld_InfirmDep_addr_2", FieldOptions().maxLength(80)};
    CDateField fld_InfirmDep_birthdate_2 {this, "fld_InfirmDep_birthdate_2"};
    CStringField fld_InfirmDep_relationship_2 {
        this, "fld_InfirmDep_relationship_2", FieldOptions().maxLength(20)};
    CFloatField fld_InfirmDep_netincome_2 {
        this, "fld_InfirmDep_netincome_2", FieldOptions().noEntry().calculated()};
    CStringField fld_InfirmDep_infirmity_2 {
        this, "fld_InfirmDep_infirmity_2", FieldOptions().maxLength(20)};
    CBoolField fld_InfirmDep_overwrite_2 {this, "fld_InfirmDep_overwrite_2"};
    CFloatField fld_InfirmDep_claim_2 {this, "fld_InfirmDep_claim_2"};
    CIntField fld_idxInfirmDep3 {this, "fld_idxInfirmDep3"};
    CStringField fld_InfirmDep_lastname_3 {
        this, "fld_InfirmDep_lastname_3", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_firstname_3 {
        this, "fld_InfirmDep_firstname_3", FieldOptions().maxLength(40)};
    CStringField fld_InfirmDep_addr_3 {this, "fld_InfirmDep_addr_3", FieldOptions().maxLength(80)};
    CDateField fld_InfirmDep_birthdate_3 {this, "fld_InfirmDep_birthdate_3"};
    CStringField fld_InfirmDep_relationship_3 {
        this, "fld_InfirmDep_relationship_3", FieldOptions().maxLength(20)};
    CFloatField fld_InfirmDep_netincome_3 {
        this, "fld_InfirmDep_netincome_3", FieldOptions().noEntry().calculated()};
    CStringField fld_InfirmDep_infirmity_3 {
        this, "fld_InfirmDep_infirmity_3", FieldOptions().maxLength(20)};
    CBoolField fld_InfirmDep_overwrite_3 {this, "fld_InfirmDep_overwrite_3"};
    CFloatField fld_InfirmDep_claim_3 {this, "fld_InfirmDep_claim_3"};
    CFloatField fld_InfirmDep_claim {
        this, "fld_InfirmDep_claim", FieldOptions().noEntry().calculated()};
    CFloatField fld_5112 {this, "fld_5112", FieldOptions().code(51120)};

    // Inputs the calculation driver sets before Calculate01, and one result; not stored.
    double m_dDaysMin = 0.0;
    double m_dDaysResident = 0.0;
    double m_dDaysCovered = 0.0;
    double m_dDaysInYear = 0.0;
    bool m_bMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bCanClaimSpouse = false;
    double m_dBaseAmount = 0.0;
    double m_dF185Amount = 0.0;
    double m_dDepNetIncome = 0.0;

private:
    // The list entry at a 1-based position, or null for none: positions from a damaged file may
    // lie outside 1 to 12.
    const _OneDependantInfoStru *dependantAt(int n) const;
};
