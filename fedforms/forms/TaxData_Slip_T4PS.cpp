#include "TaxData_Slip_T4PS.h"

#include "TaxForm_Slip_T4PS_tab1.h"
TaxData_Slip_T4PS::TaxData_Slip_T4PS()
    : CTaxData_Form(Slip::T4PS)
{
    setObjectKind(KindSlip);
    registerField(box_name, "box_name");
    registerField(box_24, "box_24");
    registerField(box_25, "box_25");
    registerField(box_26, "box_26");
    registerField(box_30, "box_30");
    registerField(box_31, "box_31");
    registerField(box_32, "box_32");
    registerField(box_34, "box_34");
    registerField(box_35, "box_35");
    registerField(box_36, "box_36");
    registerField(box_37, "box_37");
    registerField(box_38, "box_38");
    registerField(box_39, "box_39");
    registerField(box_41, "box_41");
}

TaxData_Slip_T4PS::~TaxData_Slip_T4PS() = default;

int TaxData_Slip_T4PS::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4PS_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4PS::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
}
