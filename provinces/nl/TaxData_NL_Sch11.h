#pragma once

#include "ProvincialSch11Data.h"

// NL(S11): Newfoundland and Labrador tuition and education amounts, 60 a month part-time and 200
// full-time.
class TaxData_NL_Sch11 : public ProvincialSch11Data
{
    Q_OBJECT

public:
    TaxData_NL_Sch11();
    ~TaxData_NL_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
};
