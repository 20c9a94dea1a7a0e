#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "RenovationExpense.h"

#include <list>

// ON(S12): Ontario healthy homes renovation expenses, and box 60890 for spouses living apart
// for medical reasons.
class TaxData_ON_Sch12 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int RowCount = 10;

    TaxData_ON_Sch12();
    ~TaxData_ON_Sch12() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate() override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    RenovationExpense m_rows[RowCount];
    RegistrationPoint m_rowsHere {[this] {
        RenovationExpense::registerRows(*this, m_rows, RowCount);
    }};
    CFloatField fld_TotalAmount {this, "fld_TotalAmount"};
    CFloatField fld_AmtGovAssistant {this, "fld_AmtGovAssistant"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_RenoExpense {this, "fld_RenoExpense"};
    CBoolField fld_6089 {
        this, "fld_6089", FieldOptions().code(60890).extra(1).storedSince(FileVersion::V65537)};
    CStringField fld_AddrF6089 {this, "fld_AddrF6089", FieldOptions().maxLength(200)};
    CBoolField fld_AddrSameAsT1 {this, "fld_AddrSameAsT1"};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(128)};
};
