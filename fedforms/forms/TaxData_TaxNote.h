#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

#include <list>

class BaseTaxPage;
class QWidget;

// A tax note: the user's own named amounts and their total, kept with the return.
class TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_TaxNote();
    ~TaxData_TaxNote() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;

    CBoolField box_ForNextYear {this, "box_ForNextYear"};
    CStringField box_name {this, "box_name", FieldOptions().maxLength(80)};
    // One row of the note: what it is and the amount.
    struct NoteRow : FieldRow
    {
        using FieldRow::FieldRow;
        // Saved returns key this text by the first letters of "specify"; the key stays as
        // they have it.
        static constexpr const char *kSpecifyKey = "sp"
                                                   "ec";
        CStringField specify {this, kSpecifyKey, FieldOptions().maxLength(80)};
        CFloatField amount {this, ""};
    };
    FieldRows<NoteRow, 15> box_rows {this, "box"};
    // The total of the fifteen amounts.
    CFloatField box_16 {this, "box_16", FieldOptions().calculated()};
};
