#pragma once

struct STRUCT_FORMDATA_ITEM_2004;

// Visitor over a person's form list (IndividualTaxData::EnumTaxForms): begin, then doWork on
// each entry in list order until one returns false, then end.
class CEnumTaxFormObj
{
public:
    virtual ~CEnumTaxFormObj() = default;

    // Counts the entry and goes on.
    virtual bool doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context);
    virtual bool begin(void *context);
    virtual bool end(void *context);

    int m_nCount = 0;
};
