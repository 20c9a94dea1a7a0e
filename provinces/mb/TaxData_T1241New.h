#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "ProvincialCarriedForm.h"

#include <list>

// T1241: Manitoba mineral exploration tax credit, 30 % of the eligible amounts, claimed against
// the Manitoba tax left before MB428 line 60920.
class TaxData_T1241New : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    TaxData_T1241New();
    ~TaxData_T1241New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Kept by the prior-year import only while a credit is left to carry forward.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_carryforward {this, "fld_carryforward"};
    CFloatField fld_box144 {this, "fld_box144"};
    CFloatField fld_creditrate {this, "fld_creditrate", FieldOptions().calculated()};
    CFloatField fld_68850 {this, "fld_68850", FieldOptions().code(68850).calculated()};
    CFloatField fld_creditavailable {this, "fld_creditavailable", FieldOptions().calculated()};
    CFloatField fld_line69from428 {this, "fld_line69from428", FieldOptions().calculated()};
    CFloatField fld_maxclaim {this, "fld_maxclaim", FieldOptions().calculated()};
    CBoolField fld_ovewrite_claim {this, "fld_ovewrite_claim"};
    CFloatField fld_currentclaim {this, "fld_currentclaim"};
    CFloatField fld_unused {this, "fld_unused", FieldOptions().calculated()};
    CDateField fld_SignDate {this, "fld_SignDate"};
};
