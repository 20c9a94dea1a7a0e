#include "CWSInfirmDepAmtData.h"

CWSInfirmDepAmtData::CWSInfirmDepAmtData(unsigned since)
    : CWSDepCreditData(since)
{ }
