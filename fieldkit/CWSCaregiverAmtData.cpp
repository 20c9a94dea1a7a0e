#include "CWSCaregiverAmtData.h"

CWSCaregiverAmtData::CWSCaregiverAmtData(unsigned since)
    : CWSDepCreditData(since)
{ }
