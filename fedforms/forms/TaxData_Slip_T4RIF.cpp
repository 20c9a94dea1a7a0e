#include "TaxData_Slip_T4RIF.h"

#include "TaxForm_Slip_T4RIF_tab1.h"
TaxData_Slip_T4RIF::TaxData_Slip_T4RIF()
    : CTaxData_Form(Slip::T4RIF)
{
    setObjectKind(KindSlip);
    registerField(box_title, "box_title");
    registerField(box_spousedeath, "box_spousedeath");
    registerField(box_deathRRIF, "box_deathRRIF");
    registerField(box_16, "box_16");
    registerField(box_18, "box_18");
    registerField(box_20, "box_20");
    registerField(box_22, "box_22");
    registerField(box_24, "box_24");
    registerField(box_28, "box_28");
    registerField(box_qc_tax, "box_qc_tax");
    registerField(box_37, "box_37");
}

TaxData_Slip_T4RIF::~TaxData_Slip_T4RIF() = default;

int TaxData_Slip_T4RIF::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4RIF_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4RIF::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_title.value.IsEmpty())
        name = box_title.value;
}
