#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// YT479: Yukon credits (children's fitness, research and development, business carbon price
// rebates); the total goes to line 47900 of the T1.
class TaxData_YT_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_YT_Credit();
    ~TaxData_YT_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int CalculateBeforeF6389();
    int CalculateYukonCredit();

    CFloatField fld_63800 {this, "fld_63800", FieldOptions().code(63800).extra(1)};
    CFloatField fld_63800_credit {this, "fld_63800_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_63840 {this, "fld_63840", FieldOptions().code(63840).extra(3)};
    CFloatField fld_63855 {this, "fld_63855", FieldOptions().code(63855).extra(3)};
    CFloatField fld_63856 {this, "fld_63856", FieldOptions().code(63856).extra(3)};
    CFloatField fld_YT_credit {this, "fld_YT_credit", FieldOptions().noEntry().calculated()};

private:
    bool isYukon() const;
};
