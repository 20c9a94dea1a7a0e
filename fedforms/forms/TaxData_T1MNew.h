#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T1-M: moving expenses deduction; a person may hold several.
class TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1MNew();
    ~TaxData_T1MNew() override;

    // Lines 3 and 19 to 24: the allowable amount for line 21900 and the unused rest.
    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // Temporary living expenses are for at most 15 days.
    static constexpr double TemporaryLivingDays = 15.0;

    CStringField fld_year {this, "fld_year", FieldOptions().maxLength(4)};
    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(80)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(9)};
    // Kilometres, members, days and nights, none below 0.
    CFloatField fld_1 {
        this, "fld_1", TypedHold::zeroOrMore(Counted::Kilometres), FieldOptions().code(1)};
    CFloatField fld_2 {
        this, "fld_2", TypedHold::zeroOrMore(Counted::Kilometres), FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CStringField fld_oldaddr {this, "fld_oldaddr", FieldOptions().maxLength(80)};
    CStringField fld_oldaddr_city {this, "fld_oldaddr_city", FieldOptions().maxLength(80)};
    CStringField fld_oldaddr_prov {this, "fld_oldaddr_prov", FieldOptions().maxLength(80)};
    CStringField fld_oldaddr_country {this, "fld_oldaddr_country", FieldOptions().maxLength(80)};
    CStringField fld_oldaddr_postcode {this, "fld_oldaddr_postcode", FieldOptions().maxLength(20)};
    CStringField fld_newaddr {this, "fld_newaddr", FieldOptions().maxLength(80)};
    CStringField fld_newaddr_city {this, "fld_newaddr_city", FieldOptions().maxLength(80)};
    CStringField fld_newaddr_prov {this, "fld_newaddr_prov", FieldOptions().maxLength(80)};
    CStringField fld_newaddr_country {this, "fld_newaddr_country", FieldOptions().maxLength(80)};
    CStringField fld_newaddr_postcode {this, "fld_newaddr_postcode", FieldOptions().maxLength(20)};
    CDateField fld_date_move {this, "fld_date_move"};
    CDateField fld_date_newjob {this, "fld_date_newjob"};
    CIntField fld_move_reason {this, "fld_move_reason", FieldOptions().defaultValue(-1)};
    CStringField fld_name_employer {this, "fld_name_employer", FieldOptions().maxLength(80)};
    CStringField fld_employer_addr {this, "fld_employer_addr", FieldOptions().maxLength(80)};
    CStringField fld_employer_city {this, "fld_employer_city", FieldOptions().maxLength(80)};
    CStringField fld_employer_prov {this, "fld_employer_prov", FieldOptions().maxLength(80)};
    CStringField fld_employer_country {this, "fld_employer_country", FieldOptions().maxLength(80)};
    CStringField fld_employer_postcode {
        this, "fld_employer_postcode", FieldOptions().maxLength(20)};
    CFloatField fld_exp_storage {this, "fld_exp_storage"};
    CStringField fld_mover_name {this, "fld_mover_name", FieldOptions().maxLength(80)};
    CFloatField fld_num_member {this, "fld_num_member", TypedHold::zeroOrMore(Counted::Persons)};
    CStringField fld_method_travel {this, "fld_method_travel", FieldOptions().maxLength(80)};
    CFloatField fld_kilometers {this, "fld_kilometers", TypedHold::zeroOrMore(Counted::Kilometres)};
    CFloatField fld_exp_travel {this, "fld_exp_travel"};
    CFloatField fld_num_nights {this, "fld_num_nights", TypedHold::zeroOrMore(Counted::Nights)};
    CFloatField fld_exp_accommodation {this, "fld_exp_accommodation"};
    CFloatField fld_num_days {this, "fld_num_days", TypedHold::zeroOrMore(Counted::Days)};
    CFloatField fld_exp_meals {this, "fld_exp_meals"};
    CFloatField fld_num_nights_temp_living {
        this, "fld_num_nights_temp_living", TypedHold::upTo(Counted::Nights, TemporaryLivingDays)};
    CFloatField fld_exp_temp_living {this, "fld_exp_temp_living"};
    CFloatField fld_num_days_temp_living {
        this, "fld_num_days_temp_living", TypedHold::upTo(Counted::Days, TemporaryLivingDays)};
    CFloatField fld_exp_temp_meals {this, "fld_exp_temp_meals"};
    CFloatField fld_exp_cancel_lease {this, "fld_exp_cancel_lease"};
    CStringField fld_spec_indicident {this, "fld_spec_indicident", FieldOptions().maxLength(80)};
    CFloatField fld_exp_incident {this, "fld_exp_incident"};
    CFloatField fld_exp_maintain_old {this, "fld_exp_maintain_old"};
    CFloatField fld_selling_price {this, "fld_selling_price"};
    CFloatField fld_estate_commission {this, "fld_estate_commission"};
    CFloatField fld_sell_legal_fee {this, "fld_sell_legal_fee"};
    CFloatField fld_advertise {this, "fld_advertise"};
    CStringField fld_cost_other_spec {this, "fld_cost_other_spec", FieldOptions().maxLength(80)};
    CFloatField fld_cost_other {this, "fld_cost_other"};
    CFloatField fld_buying_price {this, "fld_buying_price"};
    CFloatField fld_buy_legal_fee {this, "fld_buy_legal_fee"};
    CFloatField fld_tax_transfer {this, "fld_tax_transfer"};
    CFloatField fld_total_move_exp {
        this, "fld_total_move_exp", FieldOptions().noEntry().calculated()};
    CFloatField fld_reimbursement {this, "fld_reimbursement"};
    CFloatField fld_net_move_exp {this, "fld_net_move_exp", FieldOptions().noEntry().calculated()};
    CFloatField fld_eligible_income {this, "fld_eligible_income"};
    CFloatField fld_allowable_move_exp {
        this, "fld_allowable_move_exp", FieldOptions().noEntry().calculated()};
    CFloatField fld_unused_amt {this, "fld_unused_amt", FieldOptions().noEntry().calculated()};
};
