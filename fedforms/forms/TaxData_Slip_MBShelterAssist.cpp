#include "TaxData_Slip_MBShelterAssist.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist()
    : CTaxData_Form(Slip::MBShelter)
{
    setObjectKind(KindSlip);
    registerField(box_payer, "box_payer");
    registerField(box_benefit, "box_benefit");
}

TaxData_Slip_MBShelterAssist::~TaxData_Slip_MBShelterAssist() = default;

int TaxData_Slip_MBShelterAssist::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}

void TaxData_Slip_MBShelterAssist::GetDisplayName(CString &name)
{
    // The tree shows the slip by its type name alone.
    name.Empty();
}
