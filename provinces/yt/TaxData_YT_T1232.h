#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1232: Yukon research and development tax credit, a rate on the eligible expenditures and a
// further rate on the part paid to the Yukon University, plus the credits allocated from
// partnerships and trusts. Line 8 goes to YT479 line 63840; the manager fills the identification
// from the T1.
class TaxData_YT_T1232 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_YT_T1232();
    ~TaxData_YT_T1232() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(12)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(120)};
    CStringField fld_year {this, "fld_year", FieldOptions().maxLength(10)};
    CFloatField fld_totalexp {this, "fld_totalexp"};
    CFloatField fld_line2 {this, "fld_line2", FieldOptions().calculated()};
    CFloatField fld_line2_a {this, "fld_line2_a"};
    CFloatField fld_line3 {this, "fld_line3", FieldOptions().calculated()};
    CFloatField fld_line3_a {this, "fld_line3_a"};
    CFloatField fld_line4 {this, "fld_line4", FieldOptions().calculated()};
    CFloatField fld_line5 {this, "fld_line5"};
    CFloatField fld_line6 {this, "fld_line6"};
    CFloatField fld_line7 {this, "fld_line7", FieldOptions().calculated()};
    CFloatField fld_line8 {this, "fld_line8", FieldOptions().calculated()};
};
