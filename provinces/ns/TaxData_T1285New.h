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

    CFloatField fld_6220 {this, "fld_6220", 0.0, 62200};
    CFloatField fld_unused_equity_credit {this, "fld_unused_equity_credit", 0.0, 0};
    CFloatField fld_total_credit {
        this, "fld_total_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_allowable_credit {
        this, "fld_allowable_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_line76_fromNS428 {
        this, "fld_line76_fromNS428", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cur_claim {
        this, "fld_cur_claim", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_7 {this, "fld_7", 0.0, 7};
    CFloatField fld_8 {this, "fld_8", 0.0, 8};
    CFloatField fld_total_unused_credit {
        this, "fld_total_unused_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6225 {this, "fld_6225", 0.0, 62201};
    CFloatField fld_6226 {this, "fld_6226", 0.0, 62202};
    CFloatField fld_6227 {this, "fld_6227", 0.0, 62203};
    CFloatField fld_total_applied_previous {
        this, "fld_total_applied_previous", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_carryforward_credit {
        this, "fld_carryforward_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
};
