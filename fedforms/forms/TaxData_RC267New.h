#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// RC267: employee contributions to a United States retirement plan for temporary assignments.
class TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC267New();
    ~TaxData_RC267New() override;

    int Calculate() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_contribution {this, "fld_contribution"};
    CFloatField fld_exclusion {this, "fld_exclusion"};
    CFloatField fld_5124 {this, "fld_5124", FieldOptions().code(51204).calculated().extra(1)};
    CFloatField fld_5122 {this, "fld_5122", FieldOptions().code(51220).extra(1)};
    CFloatField fld_part2_1 {this, "fld_part2_1", FieldOptions().calculated()};
    CFloatField fld_PurchaseLimit {this, "fld_PurchaseLimit", FieldOptions().calculated()};
    CFloatField fld_5123 {this, "fld_5123", FieldOptions().code(51230).calculated().extra(1)};
};
