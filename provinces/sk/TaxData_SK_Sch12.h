#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "RenovationExpense.h"

#include <list>

// SK(S12): the receipts of home renovation expenses and the schedule's total lines. No SK428
// line takes line 5 in 2023; the lines are worked out so the schedule shows true totals.
class TaxData_SK_Sch12 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Rows = 24;

    TaxData_SK_Sch12();
    ~TaxData_SK_Sch12() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Line 1: the receipts, at most 10,000; line 3: less the 1,000 base; line 5: less line 4.
    int Calculate01();

    RenovationExpense fld_rows[Rows];
    RegistrationPoint m_rowsHere {[this] {
        RenovationExpense::registerRows(*this, fld_rows, Rows);
    }};

    CFloatField fld_TotalAmount {this, "fld_TotalAmount", FieldOptions().calculated()};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_RenoExpense {this, "fld_RenoExpense", FieldOptions().calculated()};
    CBoolField fld_AddrSameAsT1 {this, "fld_AddrSameAsT1"};
    CStringField fld_addr1 {this, "fld_addr1", FieldOptions().maxLength(128)};
    CStringField fld_addr2 {this, "fld_addr2", FieldOptions().maxLength(128)};
    CStringField fld_addr3 {this, "fld_addr3", FieldOptions().maxLength(128)};
};
