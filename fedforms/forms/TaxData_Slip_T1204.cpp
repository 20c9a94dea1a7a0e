#include "TaxData_Slip_T1204.h"

TaxData_Slip_T1204::TaxData_Slip_T1204()
    : CTaxData_Form(Slip::T1204)
{
    setObjectKind(KindSlip);
    registerField(box_82, "box_82");
    registerField(box_84, "box_84");
}

TaxData_Slip_T1204::~TaxData_Slip_T1204() = default;

int TaxData_Slip_T1204::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}

void TaxData_Slip_T1204::GetDisplayName(CString &name)
{
    // The tree shows the slip by its type name alone.
    name.Empty();
}
