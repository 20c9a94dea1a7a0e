#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// T224: Nova Scotia venture capital tax credit.
class TaxData_T224 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T224();
    ~TaxData_T224() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Line 1 capped, the credit available and the claim against the Nova Scotia tax of line 4.
    int Calculate01();

    CFloatField fld_62300 {this, "fld_62300", FieldOptions().code(62300)};
    CFloatField fld_unused {this, "fld_unused"};
    CFloatField fld_TotalCredit {this, "fld_TotalCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_line2 {this, "fld_line2"};
    CFloatField fld_Claim {this, "fld_Claim"};
    CFloatField fld_line4 {this, "fld_line4"};
    CFloatField fld_line5 {this, "fld_line5"};
    CFloatField fld_Unused {this, "fld_Unused", FieldOptions().noEntry().calculated()};
    CDateField fld_SignDate {this, "fld_SignDate"};

    // Age at the end of the year, set before every calculation; not stored.
    int ageAtYearEnd = 0;
};
