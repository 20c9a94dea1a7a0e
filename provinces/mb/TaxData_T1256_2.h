#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1256-2: Manitoba employee share purchase tax credit. The year's credit up to a most is
// refundable (MB479 line 61490); the rest reduces the Manitoba tax (MB428 line 60860).
class TaxData_T1256_2 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1256_2();
    ~TaxData_T1256_2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int CalculateRefCredit();
    int CalculateNonRefCredit();

    CFloatField fld_UnusedAmount {this, "fld_UnusedAmount"};
    CFloatField fld_Line1 {this, "fld_Line1"};
    CFloatField fld_Line2 {this, "fld_Line2"};
    CFloatField fld_6094 {this, "fld_6094", FieldOptions().code(6094).calculated()};
    CFloatField fld_after_6094 {this, "fld_after_6094", FieldOptions().calculated()};
    CFloatField fld_RefCredit {this, "fld_RefCredit"};
    CFloatField fld_line5 {this, "fld_line5", FieldOptions().calculated()};
    CFloatField fld_line6 {this, "fld_line6", FieldOptions().calculated()};
    CFloatField fld_line7 {this, "fld_line7", FieldOptions().calculated()};
    CFloatField fld_line8 {this, "fld_line8", FieldOptions().calculated()};
    CFloatField fld_line10 {this, "fld_line10", FieldOptions().calculated()};
    CFloatField fld_line11 {this, "fld_line11", FieldOptions().calculated()};
    CFloatField fld_NonRefCredit {this, "fld_NonRefCredit", FieldOptions().calculated()};
    CFloatField fld_line13 {this, "fld_line13", FieldOptions().calculated()};
    CFloatField fld_line14 {this, "fld_line14", FieldOptions().calculated()};
    CFloatField fld_line15 {this, "fld_line15", FieldOptions().calculated()};
    CDateField fld_SignDate {this, "fld_SignDate"};
};
