#include "ProvincialInterview.h"

#include "CFloatField.h"

#include <algorithm>

void clampInterviewAmounts(std::initializer_list<CFloatField *> amounts)
{
    for (CFloatField *amount : amounts)
        amount->value = std::max(amount->value, 0.0);
}
