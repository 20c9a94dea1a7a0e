#include "TaxData_Slip_T4A.h"

#include "FormPageMaker.h"
#include "TaxForm_Slip_T4A_tab1.h"
#include "TaxForm_Slip_T4A_tab2.h"
#include "WorksheetAmounts.h"

TaxData_Slip_T4A::TaxData_Slip_T4A()
    : CTaxData_Form(Slip::T4A)
{
    setObjectKind(KindSlip);
}

TaxData_Slip_T4A::~TaxData_Slip_T4A() = default;

// Each page is built when its tab is first shown.
int TaxData_Slip_T4A::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_Slip_T4A_tab1>(1, this));
    makers.push_back(FormPageMaker::titled<TaxForm_Slip_T4A_tab2>("Box 152 and Up", this));
    return static_cast<int>(makers.size());
}

void TaxData_Slip_T4A::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_title.value.IsEmpty())
        name = box_title.value;
}

int TaxData_Slip_T4A::Calculate02()
{
    // The box 28 parts for supporting fields 68100 and 68110 are no longer entered.
    box_ws_28_6811 = 0.0;
    box_ws_28_6810 = 0.0;
    resetNegative(box_124);
    return 0;
}

int TaxData_Slip_T4A::Validate(unsigned char, std::list<CString> &messages)
{
    if (box_15.IsEmptyIfRemoveBlank())
        return 0;
    const QChar first = box_15.value.GetAt(0);
    if (first >= QLatin1Char('1') && first <= QLatin1Char('5'))
        return 0;
    messages.push_back("Box 15 value can only be from '1' to '5'.");
    return 1;
}
