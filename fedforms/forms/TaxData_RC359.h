#pragma once

#include "CFloatField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The top combined rate of each jurisdiction code from None to YT, applied to the excess amount.
extern const double s_f_rate2[14];

// RC359: tax on excess employees profit sharing plan amounts.
class TaxData_RC359 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC359();
    ~TaxData_RC359() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();
    // The rate of a jurisdiction code; 0 for a code no return can have.
    static double rateOf(int provinceCode);

    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(80)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_sin {this, "fld_sin", FieldOptions().maxLength(10)};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).calculated()};
    CFloatField fld_6821 {this, "fld_6821", FieldOptions().code(68210).calculated().extra(1)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).calculated()};
    CRateField fld_9 {this, "fld_9", FieldOptions().code(9).calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).calculated()};

    // The jurisdiction whose rate applies; set by the calculation before each pass.
    int m_provinceCode = 0;
};
