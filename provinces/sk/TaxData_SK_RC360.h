#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <list>

// RC360: the Saskatchewan graduate tuition tax credit. Up to three certificates, each capped by
// its program type's maximum; the year's share of the total plus last year's unused credit is
// available, and the claim is at most the Saskatchewan tax left after the mineral exploration
// credit.
class TaxData_SK_RC360 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_SK_RC360();
    ~TaxData_SK_RC360() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The rebate maximum of a program type 1 to 4; 0 for any other.
    static double GetRebateMax(int programType, int unused);
    int Calculate01();

    CFloatField fld_AmtFromAssess {this, "fld_AmtFromAssess"};
    CIntField fld_5970 {this, "fld_5970", FieldOptions().code(5970)};
    CFloatField fld_5972 {this, "fld_5972", FieldOptions().code(5972)};
    CFloatField fld_5971 {this, "fld_5971", FieldOptions().code(59710)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2).noEntry().calculated()};
    CIntField fld_5973 {this, "fld_5973", FieldOptions().code(5973)};
    CFloatField fld_5975 {this, "fld_5975", FieldOptions().code(5975)};
    CFloatField fld_5974 {this, "fld_5974", FieldOptions().code(59740)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).noEntry().calculated()};
    CIntField fld_5976 {this, "fld_5976", FieldOptions().code(5976)};
    CFloatField fld_5978 {this, "fld_5978", FieldOptions().code(5978)};
    CFloatField fld_5977 {this, "fld_5977", FieldOptions().code(59770)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_AmtFromSKTax {this, "fld_AmtFromSKTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_GradTaxCredit {
        this, "fld_GradTaxCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12).noEntry().calculated()};
    CFloatField fld_unused {this, "fld_unused", FieldOptions().noEntry().calculated()};
};
