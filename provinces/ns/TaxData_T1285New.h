#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1285: the Nova Scotia equity tax credit claimed against NS428 line 87, the unused credit carried
// back to the three previous years and what is left to carry forward.
class TaxData_T1285New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1285New();
    ~TaxData_T1285New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    long Calculate01();

    CFloatField fld_6220 {this, "fld_6220", FieldOptions().code(62200)};
    CFloatField fld_unused_equity_credit {this, "fld_unused_equity_credit"};
    CFloatField fld_total_credit {this, "fld_total_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_allowable_credit {
        this, "fld_allowable_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_line76_fromNS428 {
        this, "fld_line76_fromNS428", FieldOptions().noEntry().calculated()};
    CFloatField fld_cur_claim {this, "fld_cur_claim", FieldOptions().noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8)};
    CFloatField fld_total_unused_credit {
        this, "fld_total_unused_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6225 {this, "fld_6225", FieldOptions().code(62201)};
    CFloatField fld_6226 {this, "fld_6226", FieldOptions().code(62202)};
    CFloatField fld_6227 {this, "fld_6227", FieldOptions().code(62203)};
    CFloatField fld_total_applied_previous {
        this, "fld_total_applied_previous", FieldOptions().noEntry().calculated()};
    CFloatField fld_carryforward_credit {
        this, "fld_carryforward_credit", FieldOptions().noEntry().calculated()};
};
