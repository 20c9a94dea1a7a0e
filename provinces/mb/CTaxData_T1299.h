#pragma once

#include "CFloatField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1299: Manitoba book publishing tax credit, a share of the labour costs of the eligible books
// and the authors' advances (up to a most) plus a share of the printing costs. The manager fills
// the identification and carries the credit to MB479 line 61430.
class CTaxData_T1299 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1299();
    ~CTaxData_T1299() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    int Calculate() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_businame {this, "fld_businame", FieldOptions().maxLength(80)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(160)};
    CFloatField fld_salary {this, "fld_salary"};
    CFloatField fld_feepaid {this, "fld_feepaid"};
    CFloatField fld_feerate {this, "fld_feerate"};
    CFloatField fld_allowable_amount {this, "fld_allowable_amount"};
    CFloatField fld_allowable_amount_1 {this, "fld_allowable_amount_1"};
    CFloatField fld_total_cost {this, "fld_total_cost"};
    // Numbers of pages.
    CFloatField fld_pages1 {this, "fld_pages1", TypedHold::zeroOrMore(Counted::Count)};
    CFloatField fld_pages2 {this, "fld_pages2", TypedHold::zeroOrMore(Counted::Count)};
    CFloatField fld_line8 {this, "fld_line8", FieldOptions().calculated()};
    // Line 8, the share of the pages: line 9 multiplies by it, so it is not rounded to the cent.
    CRateField fld_line8_1 {this, "fld_line8_1"};
    CFloatField fld_line9 {this, "fld_line9"};
    CFloatField fld_money_inadv {this, "fld_money_inadv"};
    CFloatField fld_b4_rate {this, "fld_b4_rate", FieldOptions().calculated()};
    CFloatField fld_after_rate {this, "fld_after_rate", FieldOptions().calculated()};
    CFloatField fld_print_cost2 {this, "fld_print_cost2"};
    CFloatField fld_print_bonus {this, "fld_print_bonus", FieldOptions().calculated()};
    CFloatField fld_print_bonus_1 {this, "fld_print_bonus_1"};
    CFloatField fld_credit {this, "fld_credit", FieldOptions().calculated()};
};
