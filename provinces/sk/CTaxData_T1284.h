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

    CStringField fld_name {this, "fld_name", 0, "", 80, FileVersion::First};
    CStringField fld_SIN {this, "fld_SIN", 0, "", 20, FileVersion::First};
    CStringField fld_homeaddr {this, "fld_homeaddr", 0, "", 160, FileVersion::First};
    CIntField fld_iGroupChoice {this, "fld_iGroupChoice", 0, -1, 0, 0, FileVersion::V65826};
    CBoolField fld_group1 {this, "fld_group1", 0, 0, 0, 0, FileVersion::First};
    CBoolField fld_group2 {this, "fld_group2", 0, 0, 0, 0, FileVersion::First};
    CBoolField fld_group3 {this, "fld_group3", 0, 0, 0, 0, FileVersion::First};
    CBoolField fld_group4 {this, "fld_group4", 0, 0, 0, 0, FileVersion::First};
    CIntField fld_iUseOneTimeEntryCredit {
        this, "fld_iUseOneTimeEntryCredit", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_OneTime_A {this, "fld_OneTime_A", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_OneTime_B {this, "fld_OneTime_B", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_OneTime_C {this, "fld_OneTime_C", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_OneTime_D {this, "fld_OneTime_D", 0, -1, 0, 0, FileVersion::First};
    CFloatField fld_OneTimeEntryCredit {this, "fld_OneTimeEntryCredit", 0.0, 0};
    CIntField fld_AnnualCredit_A {this, "fld_AnnualCredit_A", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_AnnualCredit_B {this, "fld_AnnualCredit_B", 0, -1, 0, 0, FileVersion::First};
    CFloatField fld_AnnualCredit {this, "fld_AnnualCredit", 0.0, 0};
    CStringField fld_name_1 {this, "fld_name_1", 0, "", 80, FileVersion::First};
    CStringField fld_EmployerName {this, "fld_EmployerName", 0, "", 80, FileVersion::First};
    CStringField fld_BusiAddr {this, "fld_BusiAddr", 0, "", 160, FileVersion::First};
    CStringField fld_duty {this, "fld_duty", 0, "", 80, FileVersion::First};
    CIntField fld_EmpCond_A {this, "fld_EmpCond_A", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_EmpCond_B {this, "fld_EmpCond_B", 0, -1, 0, 0, FileVersion::First};
    CIntField fld_EmpCond_C {this, "fld_EmpCond_C", 0, -1, 0, 0, FileVersion::First};
    CStringField fld_EmployerName_1 {this, "fld_EmployerName_1", 0, "", 80, FileVersion::First};
    CStringField fld_AuthPersonName {this, "fld_AuthPersonName", 0, "", 80, FileVersion::First};
    CDateField fld_date {this, "fld_date", QDate(), false, 0, 0, FileVersion::First};
    CStringField fld_phone {this, "fld_phone", 0, "", 20, FileVersion::First};
};
