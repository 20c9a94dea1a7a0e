#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "ProvincialCarriedForm.h"

#include <list>

// T1231: the British Columbia mining flow-through share tax credit, the year's rate on its
// expenditures plus last year's carry-forward, at most the British Columbia tax; the rest is
// carried back or forward. The claim goes to BC428 line 68810.
class CTaxData_T1231 : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    CTaxData_T1231();
    ~CTaxData_T1231() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Kept by the prior-year import only while a credit is left to carry forward.
    // Line 17 of the year opens the next year on line 5.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_68800 {this, "fld_68800", FieldOptions().code(68800)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CBoolField fld_9_overwrite {this, "fld_9_overwrite"};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9)};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12).noEntry().calculated()};
    CFloatField fld_68820 {this, "fld_68820", FieldOptions().code(68820)};
    CFloatField fld_68830 {this, "fld_68830", FieldOptions().code(68830)};
    CFloatField fld_68840 {this, "fld_68840", FieldOptions().code(68840)};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
};
