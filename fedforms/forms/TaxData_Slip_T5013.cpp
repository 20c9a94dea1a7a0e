#include "TaxData_Slip_T5013.h"

#include "TaxForm_Slip_T5013_tab1.h"
#include <algorithm>

#include "WorksheetAmounts.h"

TaxData_Slip_T5013::TaxData_Slip_T5013()
    : CTaxData_Form(Slip::T5013)
{
    setObjectKind(KindSlip);
    registerField(box_partnershipID, "box_partnershipID");
    registerField(box_taxshelterID, "box_taxshelterID");
    registerField(box_name, "box_name");
    registerField(box_GSTNumber, "box_GSTNumber");
    registerField(box_m_isForeignSlip, "box_m_isForeignSlip");
    registerField(box_18_notused, "box_18_notused");
    registerField(box_IndustryCode, "box_IndustryCode");
    registerField(box_Address, "box_Address");
    registerField(box_percent, "box_percent");
    registerField(box_30, "box_30");
    registerField(box_101, "box_101");
    registerField(box_103, "box_103");
    registerField(box_104, "box_104");
    registerField(box_23, "box_23");
    registerField(box_109, "box_109");
    registerField(box_55, "box_55");
    registerField(box_113, "box_113");
    registerField(box_114, "box_114");
    registerField(box_116, "box_116");
    registerField(box_118, "box_118");
    registerField(box_162, "box_162");
    registerField(box_164, "box_164");
    registerField(box_166, "box_166");
    registerField(box_43, "box_43");
    registerField(box_108, "box_108");
    registerField(box_50, "box_50");
    registerField(box_51, "box_51");
    registerField(box_51_1, "box_51_1");
    registerField(box_51_2, "box_51_2");
    registerField(box_52, "box_52");
    registerField(box_52_1, "box_52_1");
    registerField(box_52_2, "box_52_2");
    registerField(box_56, "box_56");
    registerField(box_57, "box_57");
    registerField(box_146, "box_146");
    registerField(box_70, "box_70");
    registerField(box_168, "box_168");
    registerField(box_171, "box_171");
    registerField(box_172, "box_172");
    registerField(box_210, "box_210");
    registerField(box_236, "box_236");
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
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.value.IsEmpty())
        name = box_name.value;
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
