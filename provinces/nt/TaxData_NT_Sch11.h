#pragma once

#include "ProvincialSch11Data.h"

// NT(S11): Northwest Territories tuition and education amounts, 120 a month part-time and 400
// full-time.
class TaxData_NT_Sch11 : public ProvincialSch11Data
{
    Q_OBJECT

public:
    TaxData_NT_Sch11();
    ~TaxData_NT_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
};
