#include "TaxSlipT5008.h"

TaxSlipT5008::TaxSlipT5008()
    : TaxSlip(19)
{ }

TaxSlipT5008::~TaxSlipT5008() = default;

int TaxSlipT5008::copyToSlipData(CTaxData_Form *)
{
    return 0;
}
