#include "TaxData_Slip_T4RSP.h"

#include "TaxForm_Slip_T4RSP_tab1.h"
TaxData_Slip_T4RSP::TaxData_Slip_T4RSP()
    : CTaxData_Form(Slip::T4RSP)
{
    setObjectKind(KindSlip);
    registerField(box_title, "box_title");
    registerField(box_bSpouseDeath, "box_bSpouseDeath");
    registerField(box_bSpouseRRSP, "box_bSpouseRRSP");
    registerField(box_16, "box_16");
    registerField(box_18, "box_18");
    registerField(box_20, "box_20");
    registerField(box_22, "box_22");
    registerField(box_24, "box_24");
    registerField(box_25, "box_25");
    registerField(box_26, "box_26");
    registerField(box_27, "box_27");
    registerField(box_28, "box_28");
    registerField(box_30, "box_30");
    registerField(box_34, "box_34");
    registerField(box_37, "box_37");
    registerField(box_40, "box_40");
}

TaxData_Slip_T4RSP::~TaxData_Slip_T4RSP() = default;

int TaxData_Slip_T4RSP::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4RSP_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4RSP::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_title.value.IsEmpty())
        name = box_title.value;
}
