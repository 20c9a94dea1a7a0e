#pragma once

#include "ProvincialSch11Data.h"

// NS(S11): Nova Scotia tuition and education amounts, 60 a month part-time and 200 full-time.
class TaxData_NS_Sch11 : public ProvincialSch11Data
{
    Q_OBJECT

public:
    TaxData_NS_Sch11();
    ~TaxData_NS_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
};
