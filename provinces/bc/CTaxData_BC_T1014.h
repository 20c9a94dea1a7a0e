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

    CBoolField fld_bPart1CompleteLevel1 {this, "fld_bPart1CompleteLevel1", 0, 0};
    CFloatField fld_Part1Level1 {this, "fld_Part1Level1", 0.0, 0};
    CBoolField fld_bPart1CompleteLevel2 {this, "fld_bPart1CompleteLevel2", 0, 0};
    CFloatField fld_Part1Level2 {this, "fld_Part1Level2", 0.0, 0};
    CFloatField fld_6343 {this, "fld_6343", 0.0, 63430};
    CBoolField fld_bPart2CompleteLevel3 {this, "fld_bPart2CompleteLevel3", 0, 0};
    CFloatField fld_6344 {this, "fld_6344", 0.0, 63440};
    CBoolField fld_bPart2CompleteLevel4 {this, "fld_bPart2CompleteLevel4", 0, 0};
    CFloatField fld_6345 {this, "fld_6345", 0.0, 63450};
    CFloatField fld_after_6345 {this, "fld_after_6345", 0.0, 0};
    CBoolField fld_bPart3Yes {this, "fld_bPart3Yes", 0, 0};
    CFloatField fld_Part3_FromLine3 {this, "fld_Part3_FromLine3", 0.0, 0};
    CFloatField fld_Part3_FromLine8 {this, "fld_Part3_FromLine8", 0.0, 0};
    CFloatField fld_grant {this, "fld_grant", 0.0, 0};
    CFloatField fld_Part3Line12 {
        this, "fld_Part3Line12", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6346 {this, "fld_6346", false, 0.0, 63460, true, 0, 0, FileVersion::First};
    CFloatField fld_6343_1 {this, "fld_6343_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_6345_1 {
        this, "fld_after_6345_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6346_1 {this, "fld_6346_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_FinalResult {
        this, "fld_FinalResult", false, 0.0, 0, true, 0, 0, FileVersion::First};
};
