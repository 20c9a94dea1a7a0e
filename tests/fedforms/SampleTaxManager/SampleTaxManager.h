#pragma once

#include "CProvincialTaxManager.h"

// A stand-in provincial manager, built as a run-time module like the provincial libraries. It
// overrides only the brackets and counts its deletions.
class SampleTaxManager : public CProvincialTaxManager
{
public:
    SampleTaxManager();
    ~SampleTaxManager() override;

    void initTaxStairs() override;

    static int destroyedCount;
};
