#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// T2017: summary of reserves on dispositions of capital property.
class TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2017New();
    ~TaxData_T2017New() override;

    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_66815 {this, "fld_66815", true, 0.0, 66815, false, 0, 1, FileVersion::First};
    CFloatField fld_6684 {this, "fld_6684", true, 0.0, 66840, false, 0, 1, FileVersion::First};
    CFloatField fld_after_6684 {
        this, "fld_after_6684", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_66843 {this, "fld_66843", true, 0.0, 66843, false, 0, 1, FileVersion::First};
    CFloatField fld_66844 {this, "fld_66844", true, 0.0, 66844, false, 0, 1, FileVersion::First};
    CFloatField fld_B1 {this, "fld_B1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_LineC {this, "fld_LineC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_66848 {this, "fld_66848", false, 0.0, 66848, false, 0, 1, FileVersion::First};
    CFloatField fld_66883 {this, "fld_66883", true, 0.0, 66883, false, 0, 1, FileVersion::First};
    CFloatField fld_6685 {this, "fld_6685", true, 0.0, 66850, false, 0, 1, FileVersion::First};
    CFloatField fld_LineE {this, "fld_LineE", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Line12 {this, "fld_Line12", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_66905 {this, "fld_66905", false, 0.0, 66905, false, 0, 1, FileVersion::First};
    CFloatField fld_Line14 {this, "fld_Line14", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6691 {this, "fld_6691", true, 0.0, 66910, false, 0, 1, FileVersion::First};
    CFloatField fld_6692 {this, "fld_6692", true, 0.0, 66920, false, 0, 1, FileVersion::First};
    CFloatField fld_tempG {this, "fld_tempG", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6696 {this, "fld_6696", true, 0.0, 66960, false, 0, 1, FileVersion::First};
    CFloatField fld_6699 {this, "fld_6699", true, 0.0, 66990, false, 0, 1, FileVersion::First};
    CFloatField fld_LineH {this, "fld_LineH", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_LineI {this, "fld_LineI", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_LineI_print {this, "fld_LineI_print", 0.0, 0};
    CFloatField fld_6703 {this, "fld_6703", true, 0.0, 67030, false, 0, 1, FileVersion::First};
    CFloatField fld_6706 {this, "fld_6706", false, 0.0, 67060, true, 0, 1, FileVersion::First};
};
