#include "TaxSlipRRSPReceipt.h"

TaxSlipRRSPReceipt::TaxSlipRRSPReceipt()
    : TaxSlip(20)
{ }

TaxSlipRRSPReceipt::~TaxSlipRRSPReceipt() = default;

int TaxSlipRRSPReceipt::copyToSlipData(CTaxData_Form *)
{
    return 0;
}
