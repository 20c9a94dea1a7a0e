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

    CFloatField fld_66815 {this, "fld_66815", FieldOptions().code(66815).extra(1)};
    CFloatField fld_6684 {this, "fld_6684", FieldOptions().code(66840).extra(1)};
    CFloatField fld_after_6684 {this, "fld_after_6684", FieldOptions().noEntry().calculated()};
    CFloatField fld_66843 {this, "fld_66843", FieldOptions().code(66843).extra(1)};
    CFloatField fld_66844 {this, "fld_66844", FieldOptions().code(66844).extra(1)};
    CFloatField fld_B1 {this, "fld_B1", FieldOptions().noEntry().calculated()};
    CFloatField fld_LineC {this, "fld_LineC", FieldOptions().noEntry().calculated()};
    CFloatField fld_66848 {this, "fld_66848", FieldOptions().code(66848).noEntry().extra(1)};
    CFloatField fld_66883 {this, "fld_66883", FieldOptions().code(66883).extra(1)};
    CFloatField fld_6685 {this, "fld_6685", FieldOptions().code(66850).extra(1)};
    CFloatField fld_LineE {this, "fld_LineE", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line12 {this, "fld_Line12", FieldOptions().noEntry().calculated()};
    CFloatField fld_66905 {this, "fld_66905", FieldOptions().code(66905).noEntry().extra(1)};
    CFloatField fld_Line14 {this, "fld_Line14", FieldOptions().noEntry().calculated()};
    CFloatField fld_6691 {this, "fld_6691", FieldOptions().code(66910).extra(1)};
    CFloatField fld_6692 {this, "fld_6692", FieldOptions().code(66920).extra(1)};
    CFloatField fld_tempG {this, "fld_tempG", FieldOptions().noEntry().calculated()};
    CFloatField fld_6696 {this, "fld_6696", FieldOptions().code(66960).extra(1)};
    CFloatField fld_6699 {this, "fld_6699", FieldOptions().code(66990).extra(1)};
    CFloatField fld_LineH {this, "fld_LineH", FieldOptions().noEntry().calculated()};
    CFloatField fld_LineI {this, "fld_LineI", FieldOptions().noEntry().calculated()};
    CFloatField fld_LineI_print {this, "fld_LineI_print"};
    CFloatField fld_6703 {this, "fld_6703", FieldOptions().code(67030).extra(1)};
    CFloatField fld_6706 {
        this, "fld_6706", FieldOptions().code(67060).noEntry().calculated().extra(1)};
};
