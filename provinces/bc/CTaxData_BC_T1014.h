#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1014: the British Columbia training tax credit of an apprentice, fixed amounts for the levels
// completed in the year and an enhanced half of them. The result goes to BC479 line 60550.
class CTaxData_BC_T1014 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_BC_T1014();
    ~CTaxData_BC_T1014() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CBoolField fld_bPart1CompleteLevel1 {this, "fld_bPart1CompleteLevel1"};
    CFloatField fld_Part1Level1 {this, "fld_Part1Level1"};
    CBoolField fld_bPart1CompleteLevel2 {this, "fld_bPart1CompleteLevel2"};
    CFloatField fld_Part1Level2 {this, "fld_Part1Level2"};
    CFloatField fld_6343 {this, "fld_6343", FieldOptions().code(63430)};
    CBoolField fld_bPart2CompleteLevel3 {this, "fld_bPart2CompleteLevel3"};
    CFloatField fld_6344 {this, "fld_6344", FieldOptions().code(63440)};
    CBoolField fld_bPart2CompleteLevel4 {this, "fld_bPart2CompleteLevel4"};
    CFloatField fld_6345 {this, "fld_6345", FieldOptions().code(63450)};
    CFloatField fld_after_6345 {this, "fld_after_6345"};
    CBoolField fld_bPart3Yes {this, "fld_bPart3Yes"};
    CFloatField fld_Part3_FromLine3 {this, "fld_Part3_FromLine3"};
    CFloatField fld_Part3_FromLine8 {this, "fld_Part3_FromLine8"};
    CFloatField fld_grant {this, "fld_grant"};
    CFloatField fld_Part3Line12 {this, "fld_Part3Line12", FieldOptions().noEntry().calculated()};
    CFloatField fld_6346 {this, "fld_6346", FieldOptions().code(63460).noEntry().calculated()};
    CFloatField fld_6343_1 {this, "fld_6343_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_6345_1 {this, "fld_after_6345_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6346_1 {this, "fld_6346_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_FinalResult {this, "fld_FinalResult", FieldOptions().noEntry().calculated()};
};
