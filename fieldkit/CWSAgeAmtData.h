#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Age amount worksheet (federal line 30100 and the provincial lines 58080): the maximum less the
// rate times the net income above the threshold, both prorated by the days of residence, then by
// the days of 2023 that the return covers while resident. Its seven amounts are shown on the
// worksheet page; the last is the amount to claim.
class CWSAgeAmtData : public CWSBaseData
{
public:
    explicit CWSAgeAmtData(unsigned since = FileVersion::First);

    void SetAgeParameter(double maxAmount,
        double threshold,
        double rate,
        double daysResident,
        double daysPeriod,
        bool eligible,
        double netIncome);
    int Calculate() override;
    double GetResult() const { return fld_result.value; }

    CFloatField fld_maxAmount {this, "fld_maxAmount"};
    CFloatField fld_netIncome {this, "fld_netIncome"};
    CFloatField fld_threshold {this, "fld_threshold"};
    CFloatField fld_excess {this, "fld_excess"}; // net income above the threshold
    CFloatField fld_reduction {this, "fld_reduction"}; // rate times the excess
    CFloatField fld_amount {this, "fld_amount"}; // before the period's share
    CFloatField fld_result {this, "fld_result"};

private:
    double m_dRate = 0.0;
    double m_dDaysResident = 365.0;
    double m_dDaysPeriod = 365.0;
    bool m_bEligible = false;
};
