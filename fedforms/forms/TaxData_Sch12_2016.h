#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// Schedule 12: home accessibility expenses.
class TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch12_2016();
    ~TaxData_Sch12_2016() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    // Lines 1 to 4: the amount for line 31285.
    int Calculate01();

    // Suppliers and amounts paid.
    struct ExpenseRow : FieldRow
    {
        using FieldRow::FieldRow;
        CDateField date {this, "date"};
        CStringField SupplierName {this, "SupplierName", FieldOptions().maxLength(40)};
        CStringField GSTNumber {this, "GSTNumber", FieldOptions().maxLength(20)};
        CStringField Desc {this, "Desc", FieldOptions().maxLength(80)};
        CFloatField Amount {this, "Amount"};
    };
    FieldRows<ExpenseRow, 14> fld_expense_rows {this, "fld"};
    CFloatField fld_TotalAmount {this, "fld_TotalAmount", FieldOptions().calculated()};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_HAEAmount {this, "fld_HAEAmount", FieldOptions().calculated()};
};
