#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"

#include <list>

// ON479-A: the Ontario childcare access and relief from expenses (CARE) credit, a rate of the
// child care expenses deduction chosen by the family adjusted income.
class TaxData_ON479_A : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_ON479_A();
    ~TaxData_ON479_A() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();
    // The credit rate of the family adjusted income, as a whole percentage.
    void getPcnt();

    CBoolField fld_ws_overwrite_23600_2 {this, "fld_ws_overwrite_23600_2"};
    CFloatField fld_23600 {this, "fld_23600", FieldOptions().code(23600)};
    CFloatField fld_23600_2 {this, "fld_23600_2"};
    CFloatField fld_21400 {this, "fld_21400", FieldOptions().code(21400)};
    CFloatField fld_21400_2 {this, "fld_21400_2"};
    CFloatField fld_23500 {this, "fld_23500", FieldOptions().code(23500)};
    CFloatField fld_23500_2 {this, "fld_23500_2"};
    CFloatField fld_AdjInc {this, "fld_AdjInc"};
    CFloatField fld_AdjInc_2 {this, "fld_AdjInc_2"};
    CFloatField fld_FamAdjInc {this, "fld_FamAdjInc"};
    CFloatField fld_F21400 {this, "fld_F21400"};
    CPercentField fld_pcnt {this, "fld_pcnt", FieldOptions().noEntry()};
    CFloatField fld_result {this, "fld_result"};
};
