#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// Schedule 13: employment insurance premiums on self-employment and other eligible earnings.
class TaxData_Sch13 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch13();
    ~TaxData_Sch13() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    int Calculate() override;
    void Warning(std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_ws_53550 {this, "fld_ws_53550", FieldOptions().noEntry()};
    CFloatField fld_5493 {this, "fld_5493", FieldOptions().code(54493).extra(1)};
    CFloatField fld_5494 {this, "fld_5494", FieldOptions().code(54494).extra(1)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_5478 {this, "fld_5478", FieldOptions().code(54780).extra(1)};
    CBoolField fld_5478_overwrite {this, "fld_5478_overwrite"};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};

    // Set by the calculation before each pass; never stored.
    double m_netSelfEmploymentIncome = 0.0;
};
