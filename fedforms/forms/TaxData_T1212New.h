#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// T1212: statement of deferred security options benefits.
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1212New();
    ~TaxData_T1212New() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Line 2 held within 0 and the opening balance; line 3 the closing balance.
    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_6521 {this, "fld_6521", FieldOptions().code(65210).extra(1)};
    CFloatField fld_65220 {
        this, "fld_65220", FieldOptions().code(65220).noEntry().calculated().extra(1)};
};
