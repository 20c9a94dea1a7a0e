#pragma once

#include "CWSDepCreditData.h"

// Caregiver amount worksheet (line 58400) for one chosen dependant.
class CWSCaregiverAmtData : public CWSDepCreditData
{
public:
    explicit CWSCaregiverAmtData(unsigned since = FileVersion::First);

    void SetParameter(double baseAmount, double maxAmount, int dep58160, double amount58160)
    {
        setParameters(baseAmount, maxAmount, dep58160, amount58160);
    }
};
