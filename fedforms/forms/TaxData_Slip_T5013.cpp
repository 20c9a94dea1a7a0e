#include "TaxData_Slip_T5013.h"

#include "TaxForm_Slip_T5013_tab1.h"
#include <algorithm>

#include "WorksheetAmounts.h"

TaxData_Slip_T5013::TaxData_Slip_T5013()
    : CTaxData_Form(Slip::T5013)
{
    setObjectKind(KindSlip);
    box_percent = 100.0;
}

TaxData_Slip_T5013::~TaxData_Slip_T5013() = default;

int TaxData_Slip_T5013::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T5013_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T5013::GetDisplayName(CString &name)
{
    // The partnership's name, else its ID: a slip typed in ID first still tells itself apart.
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
    else if (!box_partnershipID.value.IsEmpty())
        name = box_partnershipID.value;
}

void TaxData_Slip_T5013::SyncSharedData(CTaxData_Form *edited)
{
    auto *other = dynamic_cast<TaxData_Slip_T5013 *>(edited);
    if (!other || other == this)
        return;
    CTaxData_Form::operator=(*other);
    // This copy claims what the edited copy leaves; a negative share would turn income negative.
    box_percent = std::clamp(100.0 - other->box_percent.value, 0.0, 100.0);
}

int TaxData_Slip_T5013::Calculate02()
{
    box_percent = std::clamp(box_percent.value, 0.0, 100.0);
    resetNegative(box_108);
    return 0;
}

int TaxData_Slip_T5013::Validate(unsigned char, std::list<CString> &messages)
{
    if (!box_percent.IsZero())
        return 0;
    messages.push_back("One tax slip has a shared percentage of zero.");
    return 1;
}
