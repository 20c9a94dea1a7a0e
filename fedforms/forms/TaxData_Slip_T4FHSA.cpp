#include "TaxData_Slip_T4FHSA.h"

#include "TaxForm_Slip_T4FHSA_tab1.h"
TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA()
    : CTaxData_Form(Slip::T4FHSA)
{
    setObjectKind(KindSlip);
    registerField(box_name, "box_name");
    registerField(box_18, "box_18");
    registerField(box_20, "box_20");
    registerField(box_22, "box_22");
    registerField(box_24, "box_24");
    registerField(box_26, "box_26");
    registerField(box_28, "box_28");
    registerField(box_30, "box_30");
    registerField(box_32, "box_32");
    registerField(box_34, "box_34");
    registerField(box_36, "box_36");
    registerField(box_38, "box_38");
}

TaxData_Slip_T4FHSA::~TaxData_Slip_T4FHSA() = default;

int TaxData_Slip_T4FHSA::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4FHSA_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4FHSA::GetDisplayName(CString &name)
{
    if (box_name.IsEmptyIfRemoveBlank())
        CTaxData_Form::GetDisplayName(name);
    else
        name = box_name.value;
}
