#include "CSlipData_T5003.h"

#include "TaxForm_Slip_T5003_tab1.h"

CSlipData_T5003::CSlipData_T5003()
    : CTaxData_Form(Slip::T5003)
{
    setObjectKind(KindSlip);
    registerField(box_title, "box_title");
    registerField(box_3, "box_3");
    registerField(box_4, "box_4");
    registerField(box_5, "box_5");
    registerField(box_6, "box_6");
    registerField(box_7, "box_7");
    registerField(box_8, "box_8");
    registerField(box_9, "box_9");
    registerField(box_10, "box_10");
    registerField(box_11, "box_11");
    registerField(box_13, "box_13");
    registerField(box_14, "box_14");
}

CSlipData_T5003::~CSlipData_T5003() = default;

int CSlipData_T5003::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T5003_tab1(1, this, parent));
    return 1;
}

void CSlipData_T5003::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_title.value.IsEmpty())
        name = box_title.value;
}
