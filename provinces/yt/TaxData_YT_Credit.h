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

    CFloatField fld_63800 {this, "fld_63800", true, 0.0, 63800, false, 0, 1, FileVersion::First};
    CFloatField fld_63800_credit {
        this, "fld_63800_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_63840 {this, "fld_63840", true, 0.0, 63840, false, 0, 3, FileVersion::First};
    CFloatField fld_63855 {this, "fld_63855", true, 0.0, 63855, false, 0, 3, FileVersion::First};
    CFloatField fld_63856 {this, "fld_63856", true, 0.0, 63856, false, 0, 3, FileVersion::First};
    CFloatField fld_YT_credit {
        this, "fld_YT_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};

private:
    bool isYukon() const;
};
