#include "TaxData_Slip_RC62.h"

TaxData_Slip_RC62::TaxData_Slip_RC62()
    : CTaxData_Form(Slip::RC62)
{
    setObjectKind(KindSlip);
    registerField(box_10, "box_10");
    registerField(box_Is185, "box_Is185");
    registerField(box_12, "box_12");
}

TaxData_Slip_RC62::~TaxData_Slip_RC62() = default;

int TaxData_Slip_RC62::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}
