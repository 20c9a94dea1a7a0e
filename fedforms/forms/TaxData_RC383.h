#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "WrittenByCalculation.h"

// RC383: tax-exempt earned income and PRPP contributions.
class TaxData_RC383 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC383();
    ~TaxData_RC383() override;

    // Lines 3, 6 and 9.
    int Calculate01();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CStringField fld_Lastname {this, "fld_Lastname", FieldOptions().maxLength(40)};
    CStringField fld_Firstname {this, "fld_Firstname", FieldOptions().maxLength(40)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CBoolField fld_overwrite_5875 {this, "fld_overwrite_5875"};
    // Raised to the T4 slips' tax-exempt earnings; above them it is the person's.
    WrittenByCalculation<CFloatField> fld_5875 {
        this, "fld_5875", FieldOptions().code(58750).extra(1)};
    CBoolField fld_overwrite_5881 {this, "fld_overwrite_5881"};
    CFloatField fld_5881 {this, "fld_5881", FieldOptions().code(58810).extra(1)};
    CFloatField fld_total {this, "fld_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line4 {this, "fld_Line4"};
    CFloatField fld_Line5 {this, "fld_Line5"};
    CFloatField fld_5882 {
        this, "fld_5882", FieldOptions().code(58820).noEntry().calculated().extra(1)};
    CFloatField fld_5883 {this, "fld_5883", FieldOptions().code(58830).extra(1)};
    CFloatField fld_5897 {this, "fld_5897", FieldOptions().code(58970).extra(1)};
    CFloatField fld_TotalRepayment {
        this, "fld_TotalRepayment", FieldOptions().noEntry().calculated()};
};
