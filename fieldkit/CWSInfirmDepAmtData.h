#pragma once

#include "CWSDepCreditData.h"

// Infirm dependant or caregiver worksheet of the provinces that name it after the infirm
// dependant amount (lines 58175, 58185, 58200); the choice 303 claims for the spouse.
class CWSInfirmDepAmtData : public CWSDepCreditData
{
public:
    explicit CWSInfirmDepAmtData(unsigned since = FileVersion::First);

    void SetParameterAndF5816Info(
        double baseAmount, double maxAmount, int dep58160, double amount58160)
    {
        setParameters(baseAmount, maxAmount, dep58160, amount58160);
    }
};
