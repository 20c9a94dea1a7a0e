#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// RC268: employee contributions to a United States retirement plan for cross-border commuters.
class TaxData_RC268New : public CTaxData_Form
{
    Q_OBJECT

public:
    // The kinds of plan of fld_option; any other value means none was chosen.
    enum PlanKind { MoneyPurchasePlan = 0, DefinedBenefitPlan = 1, CombinedPlan = 2 };

    TaxData_RC268New();
    ~TaxData_RC268New() override;

    int Calculate() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_5125 {this, "fld_5125", FieldOptions().code(51205).calculated().extra(1)};
    CFloatField fld_RRSP_limit {this, "fld_RRSP_limit"};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6)};
    CFloatField fld_F20700 {this, "fld_F20700", FieldOptions().calculated()};
    CFloatField fld_yearlimit {this, "fld_yearlimit", FieldOptions().calculated()};
    CIntField fld_option {this, "fld_option", FieldOptions().defaultValue(-1)};
    CFloatField fld_line2 {this, "fld_line2"};
    CFloatField fld_line3_a {this, "fld_line3_a"};
    CFloatField fld_line3 {this, "fld_line3"};
    CFloatField fld_line4 {this, "fld_line4"};
    CFloatField fld_line5_a {this, "fld_line5_a"};
    CFloatField fld_line5 {this, "fld_line5", FieldOptions().calculated()};
    CFloatField fld_line6 {this, "fld_line6", FieldOptions().calculated()};
    CFloatField fld_5123 {this, "fld_5123", FieldOptions().code(5123).calculated()};
};
