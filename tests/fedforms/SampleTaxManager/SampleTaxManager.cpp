#include "SampleTaxManager.h"

int SampleTaxManager::destroyedCount = 0;

SampleTaxManager::SampleTaxManager()
    : CProvincialTaxManager(Province::PE)
{ }

SampleTaxManager::~SampleTaxManager()
{
    ++destroyedCount;
}

void SampleTaxManager::initTaxStairs()
{
    m_taxStairs.addLevel(0, 0.10, 0);
    m_taxStairs.addLevel(50000, 0.15, 5000);
    m_taxStairs.addLevel(100000, 0.20, 12500);
}

extern "C" CProvincialTaxManager *GetTaxManager()
{
    return new SampleTaxManager();
}

// Lets the test see that deleting through the base ran this module's destructor.
extern "C" int SampleTaxManagerDestroyedCount()
{
    return SampleTaxManager::destroyedCount;
}
