// The form list's changes and its index by form id.
#include "IndividualTaxData.h"

#include "STRUCT_FORMDATA_ITEM_2004.h"

#include <algorithm>
#include <functional>

void IndividualTaxData::appendFormEntry(STRUCT_FORMDATA_ITEM_2004 *entry)
{
    m_formList.push_back(entry);
    m_formIndex[entry->type].push_back(entry);
}

IndividualTaxData::FormList::iterator IndividualTaxData::eraseFormEntry(FormList::iterator it)
{
    auto found = m_formIndex.find((*it)->type);
    if (found != m_formIndex.end()) {
        std::vector<STRUCT_FORMDATA_ITEM_2004 *> &entries = found->second;
        entries.erase(std::find(entries.begin(), entries.end(), *it));
        if (entries.empty())
            m_formIndex.erase(found);
    }
    return m_formList.erase(it);
}

void IndividualTaxData::clearFormEntries()
{
    m_formList.clear();
    m_formIndex.clear();
}

void IndividualTaxData::rebuildFormIndex()
{
    m_formIndex.clear();
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList)
        m_formIndex[entry->type].push_back(entry);
}

const std::vector<STRUCT_FORMDATA_ITEM_2004 *> *IndividualTaxData::indexedForms(
    ENUMTYPE_FORM formId) const
{
    auto found = m_formIndex.find(formId);
    return found == m_formIndex.end() ? nullptr : &found->second;
}

bool IndividualTaxData::ReorderForms(const std::vector<STRUCT_FORMDATA_ITEM_2004 *> &order)
{
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> wanted = order;
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> held(m_formList.begin(), m_formList.end());
    std::sort(wanted.begin(), wanted.end(), std::less<>());
    std::sort(held.begin(), held.end(), std::less<>());
    if (wanted != held)
        return false;
    m_formList.assign(order.begin(), order.end());
    rebuildFormIndex();
    return true;
}
