#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// T1284: the Saskatchewan trade occupation credit claim, kept as a record of the filer's answers
// and the employer's details; it has one page and no calculation in 2023. Answers of -1 are not
// given.
class CTaxData_T1284 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1284();
    ~CTaxData_T1284() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_homeaddr {this, "fld_homeaddr", FieldOptions().maxLength(160)};
    CIntField fld_iGroupChoice {
        this, "fld_iGroupChoice", FieldOptions().storedSince(FileVersion::V65826).defaultValue(-1)};
    CBoolField fld_group1 {this, "fld_group1"};
    CBoolField fld_group2 {this, "fld_group2"};
    CBoolField fld_group3 {this, "fld_group3"};
    CBoolField fld_group4 {this, "fld_group4"};
    CIntField fld_iUseOneTimeEntryCredit {
        this, "fld_iUseOneTimeEntryCredit", FieldOptions().defaultValue(-1)};
    CIntField fld_OneTime_A {this, "fld_OneTime_A", FieldOptions().defaultValue(-1)};
    CIntField fld_OneTime_B {this, "fld_OneTime_B", FieldOptions().defaultValue(-1)};
    CIntField fld_OneTime_C {this, "fld_OneTime_C", FieldOptions().defaultValue(-1)};
    CIntField fld_OneTime_D {this, "fld_OneTime_D", FieldOptions().defaultValue(-1)};
    CFloatField fld_OneTimeEntryCredit {this, "fld_OneTimeEntryCredit"};
    CIntField fld_AnnualCredit_A {this, "fld_AnnualCredit_A", FieldOptions().defaultValue(-1)};
    CIntField fld_AnnualCredit_B {this, "fld_AnnualCredit_B", FieldOptions().defaultValue(-1)};
    CFloatField fld_AnnualCredit {this, "fld_AnnualCredit"};
    CStringField fld_name_1 {this, "fld_name_1", FieldOptions().maxLength(80)};
    CStringField fld_EmployerName {this, "fld_EmployerName", FieldOptions().maxLength(80)};
    CStringField fld_BusiAddr {this, "fld_BusiAddr", FieldOptions().maxLength(160)};
    CStringField fld_duty {this, "fld_duty", FieldOptions().maxLength(80)};
    CIntField fld_EmpCond_A {this, "fld_EmpCond_A", FieldOptions().defaultValue(-1)};
    CIntField fld_EmpCond_B {this, "fld_EmpCond_B", FieldOptions().defaultValue(-1)};
    CIntField fld_EmpCond_C {this, "fld_EmpCond_C", FieldOptions().defaultValue(-1)};
    CStringField fld_EmployerName_1 {this, "fld_EmployerName_1", FieldOptions().maxLength(80)};
    CStringField fld_AuthPersonName {this, "fld_AuthPersonName", FieldOptions().maxLength(80)};
    CDateField fld_date {this, "fld_date", FieldOptions().noEntry()};
    CStringField fld_phone {this, "fld_phone", FieldOptions().maxLength(20)};
};
