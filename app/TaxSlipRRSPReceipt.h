#pragma once

#include "TaxSlip.h"

#include <string>

// A downloaded RRSP contribution receipt (slip id 20); the auto-fill reads its amounts.
class TaxSlipRRSPReceipt : public TaxSlip
{
public:
    TaxSlipRRSPReceipt();
    ~TaxSlipRRSPReceipt() override;

    // The return has no slip of this kind.
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_spouseContributionIndicator;
    std::string m_priorYearAmount;
    std::string m_currentYearAmount;
};
