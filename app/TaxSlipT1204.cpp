#include "TaxSlipT1204.h"

#include "StringUtils.h"
#include "TaxData_Slip_T1204.h"

TaxSlipT1204::TaxSlipT1204()
    : TaxSlip(23)
{ }

TaxSlipT1204::~TaxSlipT1204() = default;

int TaxSlipT1204::copyToSlipData(CTaxData_Form *slip)
{
    auto *target = dynamic_cast<TaxData_Slip_T1204 *>(slip);
    if (!target)
        return 0;
    target->box_82 = myStringToDouble(m_box82);
    target->box_84 = myStringToDouble(m_box84);
    return 0;
}
