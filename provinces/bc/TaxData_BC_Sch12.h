#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "RenovationExpense.h"

#include <list>

// BC(S12): the home renovation expenses of seniors and persons with disabilities. Line 5 goes to
// BC479 line 60480, where 10 % of it becomes a credit.
class TaxData_BC_Sch12 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Rows = 24;

    TaxData_BC_Sch12();
    ~TaxData_BC_Sch12() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // The schedule has no barcode lines of its own; BC479 writes line 60480.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    RenovationExpense fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        RenovationExpense::registerRows(*this, fld_rows, Rows);
    }};

    CFloatField fld_TotalAmount {this, "fld_TotalAmount", FieldOptions().calculated()};
    CFloatField fld_AmtGovAssistant {this, "fld_AmtGovAssistant"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_RenoExpense {this, "fld_RenoExpense", FieldOptions().calculated()};
    CBoolField fld_AddrSameAsT1 {this, "fld_AddrSameAsT1"};
    CStringField fld_addr1 {this, "fld_addr1", FieldOptions().maxLength(128)};
    CStringField fld_addr2 {this, "fld_addr2", FieldOptions().maxLength(128)};
    CStringField fld_addr3 {this, "fld_addr3", FieldOptions().maxLength(128)};
};
