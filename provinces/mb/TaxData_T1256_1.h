#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1256-1: Manitoba small business venture capital tax credit, claimed against the Manitoba tax
// (MB428 line 60850) up to a yearly most.
class TaxData_T1256_1 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1256_1();
    ~TaxData_T1256_1() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_unusedlastyear {this, "fld_unusedlastyear"};
    CFloatField fld_60855 {this, "fld_60855", FieldOptions().code(60855)};
    CFloatField fld_60856 {this, "fld_60856", FieldOptions().code(60856)};
    CFloatField fld_totalcredit {this, "fld_totalcredit", FieldOptions().calculated()};
    CFloatField fld_maxallowance {this, "fld_maxallowance"};
    CFloatField fld_LineFrom428 {this, "fld_LineFrom428"};
    CFloatField fld_CurClaim {this, "fld_CurClaim", FieldOptions().calculated()};
    CFloatField fld_unused {this, "fld_unused", FieldOptions().calculated()};
    CDateField fld_SignDate {this, "fld_SignDate"};
};
