#pragma once

struct STRUCT_WIZDATA_ITEM_2004;

// Visitor over a person's interview-data list (IndividualTaxData::EnumTaxWizards): doWork on each
// entry in list order (its result is not consulted).
class CEnumTaxWizardObj
{
public:
    virtual ~CEnumTaxWizardObj() = default;

    // Counts the entry and goes on.
    virtual bool doWork(STRUCT_WIZDATA_ITEM_2004 *entry, void *context);

    int m_nCount = 0;
};
