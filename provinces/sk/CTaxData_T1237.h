#pragma once

#include "CFloatField.h"
#include "CRateField.h"
#include "CTaxData_Form.h"

#include <list>

// T1237: the Saskatchewan farm and small business capital gains tax credit. The Saskatchewan tax
// is worked out again with the eligible gains taxed at the lowest rate; the difference from the
// SK428 tax on taxable income is the credit.
class CTaxData_T1237 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1237();
    ~CTaxData_T1237() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate() override;

    CFloatField fld_t1_260 {this, "fld_t1_260"};
    CFloatField fld_2 {this, "fld_2"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().noEntry()};
    CFloatField fld_4 {this, "fld_4"};
    CFloatField fld_5 {this, "fld_5"};
    CFloatField fld_6 {this, "fld_6"};
    CFloatField fld_t1_127 {this, "fld_t1_127"};
    CFloatField fld_t1_253 {this, "fld_t1_253"};
    CFloatField fld_13 {this, "fld_13"};
    CFloatField fld_14 {this, "fld_14"};
    CFloatField fld_t1_254 {this, "fld_t1_254"};
    CFloatField fld_eligible {this, "fld_eligible"};
    CFloatField fld_taxinc_ex_capgain {this, "fld_taxinc_ex_capgain"};
    CFloatField fld_18 {this, "fld_18"};
    CFloatField fld_baseamt {this, "fld_baseamt"};
    CFloatField fld_20 {this, "fld_20"};
    CRateField fld_rate {this, "fld_rate"};
    CFloatField fld_22 {this, "fld_22"};
    CFloatField fld_threshold {this, "fld_threshold"};
    CFloatField fld_tax_ex_capgain {this, "fld_tax_ex_capgain"};
    CFloatField fld_25 {this, "fld_25"};
    CFloatField fld_26 {this, "fld_26"};
    CRateField fld_27 {this, "fld_27"};
    CFloatField fld_28 {this, "fld_28"};
    CFloatField fld_adjustedtax {this, "fld_adjustedtax"};
    CFloatField fld_30 {this, "fld_30"};
    CFloatField fld_31 {this, "fld_31"};
    CFloatField fld_taxcredit {this, "fld_taxcredit"};
};
