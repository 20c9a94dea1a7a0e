#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

// T1279: the Saskatchewan mineral exploration tax credit, the year's rate on the eligible amounts
// plus the unused credit of earlier years; the claim is at most the Saskatchewan tax left, and the
// carry-backs to the three years before are limited to what stays unused.
class TaxData_T1279 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1279();
    ~TaxData_T1279() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_unused_credit {this, "fld_unused_credit"};
    CFloatField fld_ElgbleAmt {this, "fld_ElgbleAmt"};
    CFloatField fld_63600 {this, "fld_63600", FieldOptions().code(63600).noEntry().calculated()};
    CFloatField fld_CreditAvail {this, "fld_CreditAvail", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxFromSK428 {this, "fld_TaxFromSK428", FieldOptions().noEntry().calculated()};
    CFloatField fld_CurClaim {this, "fld_CurClaim", FieldOptions().noEntry().calculated()};
    CFloatField fld_CreditAvail_1 {
        this, "fld_CreditAvail_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_CurClaim_1 {this, "fld_CurClaim_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_total_unused_credit {
        this, "fld_total_unused_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_63601 {this, "fld_63601", FieldOptions().code(63601)};
    CFloatField fld_63602 {this, "fld_63602", FieldOptions().code(63602)};
    CFloatField fld_63603 {this, "fld_63603", FieldOptions().code(63603)};
    CDateField fld_CertDate {this, "fld_CertDate"};
};
