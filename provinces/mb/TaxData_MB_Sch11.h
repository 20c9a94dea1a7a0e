#pragma once

#include "ProvincialSch11Data.h"

// MB(S11): Manitoba tuition and education amounts, 120 a month part-time and 400 full-time.
class TaxData_MB_Sch11 : public ProvincialSch11Data
{
    Q_OBJECT

public:
    TaxData_MB_Sch11();
    ~TaxData_MB_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
};
