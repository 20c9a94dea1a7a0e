#pragma once

#include "ProvincialSch11Data.h"

// PE(S11): Prince Edward Island tuition and education amounts, 120 a month part-time and 400
// full-time.
class TaxData_PE_Sch11 : public ProvincialSch11Data
{
    Q_OBJECT

public:
    TaxData_PE_Sch11();
    ~TaxData_PE_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
};
