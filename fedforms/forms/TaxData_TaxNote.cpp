#include "TaxData_TaxNote.h"

#include "TaxForm_TaxNote_tab1.h"

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(Form::None) // a note is no form of the form table
{ }

TaxData_TaxNote::~TaxData_TaxNote() = default;

int TaxData_TaxNote::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_TaxNote_tab1(1, this, parent));
    return 1;
}

void TaxData_TaxNote::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
}

int TaxData_TaxNote::Calculate02()
{
    // Every row counts, described or not.
    double total = 0.0;
    for (const NoteRow &row : box_rows)
        total += row.amount.value;
    box_16 = total;
    return 0;
}
