#include "TaxData_TaxNote.h"

#include "TaxForm_TaxNote_tab1.h"

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(Form::None) // a note is no form of the form table
{
    registerField(box_ForNextYear, "box_ForNextYear");
    registerField(box_name, "box_name");
    registerField(box_spec_1, "box_spec_1");
    registerField(box_1, "box_1");
    registerField(box_spec_2, "box_spec_2");
    registerField(box_2, "box_2");
    registerField(box_spec_3, "box_spec_3");
    registerField(box_3, "box_3");
    registerField(box_spec_4, "box_spec_4");
    registerField(box_4, "box_4");
    registerField(box_spec_5, "box_spec_5");
    registerField(box_5, "box_5");
    registerField(box_spec_6, "box_spec_6");
    registerField(box_6, "box_6");
    registerField(box_spec_7, "box_spec_7");
    registerField(box_7, "box_7");
    registerField(box_spec_8, "box_spec_8");
    registerField(box_8, "box_8");
    registerField(box_spec_9, "box_spec_9");
    registerField(box_9, "box_9");
    registerField(box_spec_10, "box_spec_10");
    registerField(box_10, "box_10");
    registerField(box_spec_11, "box_spec_11");
    registerField(box_11, "box_11");
    registerField(box_spec_12, "box_spec_12");
    registerField(box_12, "box_12");
    registerField(box_spec_13, "box_spec_13");
    registerField(box_13, "box_13");
    registerField(box_spec_14, "box_spec_14");
    registerField(box_14, "box_14");
    registerField(box_spec_15, "box_spec_15");
    registerField(box_15, "box_15");
    registerField(box_16, "box_16");
}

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
    box_16 = box_1.value + box_2.value + box_3.value + box_4.value + box_5.value + box_6.value
        + box_7.value + box_8.value + box_9.value + box_10.value + box_11.value + box_12.value
        + box_13.value + box_14.value + box_15.value;
    return 0;
}
