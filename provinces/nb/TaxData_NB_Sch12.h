#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "RenovationExpense.h"

#include <list>

// NB(S12): the New Brunswick seniors' home renovation tax credit: up to 17 receipts, the
// assistance received and the part other individuals claim; the year's rate on the
// expenses up to their most.
class TaxData_NB_Sch12 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int ReceiptRows = 17;

    TaxData_NB_Sch12();
    ~TaxData_NB_Sch12() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    RenovationExpense m_receipts[ReceiptRows];
    RegistrationPoint m_rowsHere {[this] {
        RenovationExpense::registerRows(*this, m_receipts, ReceiptRows);
    }};
    CFloatField fld_TotalAmount {this, "fld_TotalAmount", FieldOptions().calculated()};
    CFloatField fld_AmtGovAssistant {this, "fld_AmtGovAssistant"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    CFloatField fld_RenoExpense {
        this, "fld_RenoExpense", FieldOptions().code(60360).calculated().extra(1)};
    CFloatField fld_FinalCredit {this, "fld_FinalCredit", FieldOptions().calculated()};
    CBoolField fld_6089 {
        this, "fld_6089", FieldOptions().code(6089).extra(1).storedSince(FileVersion::V65537)};
    CStringField fld_AddrF6089_1 {this, "fld_AddrF6089_1", FieldOptions().maxLength(80)};
    CStringField fld_AddrF6089_2 {this, "fld_AddrF6089_2", FieldOptions().maxLength(80)};
    CStringField fld_AddrF6089_3 {this, "fld_AddrF6089_3", FieldOptions().maxLength(80)};
    CBoolField fld_AddrSameAsT1 {this, "fld_AddrSameAsT1"};
    CStringField fld_addr1 {this, "fld_addr1", FieldOptions().maxLength(128)};
    CStringField fld_addr2 {this, "fld_addr2", FieldOptions().maxLength(128)};
    CStringField fld_addr3 {this, "fld_addr3", FieldOptions().maxLength(128)};

private:
    bool isNewBrunswick() const;
};
