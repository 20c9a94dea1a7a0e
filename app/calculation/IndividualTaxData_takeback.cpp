// The take-back: the forms the calculation added go again once nothing calls for them, unless the
// person added one or typed on it.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "IndividualTaxDataHelpers.h"
#include "ReturnKind.h"
#include "ReturnKindForms.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"

#include <algorithm>
#include <vector>

using namespace IndividualTaxDataHelpers;

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::makeCalledForEntry(ENUMTYPE_FORM formId)
{
    // A non-resident's provincial tax form is made by its own library, loaded as an opened file
    // does.
    STRUCT_FORMDATA_ITEM_2004 *entry
        = makeFormEntry(formId, GetNextUniqueID(), true, 0, true, true);
    if (entry)
        entry->addedByCalculation = true;
    return entry;
}

bool IndividualTaxData::stillCalledFor(const STRUCT_FORMDATA_ITEM_2004 &entry) const
{
    if (!stillCalledFor(entry.type))
        return false;
    return entry.type != Form::T2209 || !m_lastPassKnown
        || std::find(
               m_foreignTaxFormsCalledFor.begin(), m_foreignTaxFormsCalledFor.end(), entry.uniqueId)
        != m_foreignTaxFormsCalledFor.end();
}

bool IndividualTaxData::holdsAsPersons(ENUMTYPE_FORM formId) const
{
    const std::vector<STRUCT_FORMDATA_ITEM_2004 *> *entries = indexedForms(formId);
    return entries
        && std::any_of(entries->begin(),
            entries->end(),
            [](const STRUCT_FORMDATA_ITEM_2004 *entry) { return !entry->addedByCalculation; });
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::relatedEntryOf(ENUMTYPE_FORM formId)
{
    ENUMTYPE_FORM related = m_pMultiProvsTaxMgr->FindRelatedForm1(formId);
    // The province names its form as Schedule 2's, not the other way round.
    if (related <= 0 && formId != Form::None && formId == provincialSchedule2())
        related = Form::SCH2;
    if (related <= 0 || GetCountOfForm(related) != 1)
        return nullptr;
    return GetFormDataItem(related, false);
}

bool IndividualTaxData::holdsPersonsEntries(const STRUCT_FORMDATA_ITEM_2004 &entry)
{
    const CTaxData_Form &form = *entry.data;
    // An older file's Schedule 6 is made with the calculation's answers; its own rule knows
    // which are the person's.
    if (!form.typedMarksRecorded()) {
        if (const auto *sch6 = recordCast<const TaxData_Sch6>(&form))
            return sch6->holdsPersonsEntries();
    }
    return holdsTypedValue(form);
}

int IndividualTaxData::takeBackFormsNoLongerCalledFor()
{
    const int before = GetCountOfForm(0);
    // Each removal may take a related form with it: the walk starts again after it.
    for (bool removed = true; removed;) {
        removed = false;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
            // A form shared with the spouse is tied to theirs by the person.
            if (!entry->addedByCalculation || entry->sharedId > 0 || stillCalledFor(*entry))
                continue;
            // The related form is added for this one's partner: it stays while that one does.
            STRUCT_FORMDATA_ITEM_2004 *related = relatedEntryOf(entry->type);
            if (related
                && (!related->addedByCalculation || related->sharedId > 0
                    || stillCalledFor(related->type)))
                continue;
            // What says the calculation added a form is a bit beside its record, which a damaged
            // file may have set: a form holding a value the person typed stays.
            if (holdsPersonsEntries(*entry) || (related && holdsPersonsEntries(*related)))
                continue;
            RemoveFormData(entry->data, true);
            removed = true;
            break;
        }
    }
    return before - GetCountOfForm(0);
}

int IndividualTaxData::takeFormsRuledOut(RuledOutBy cause)
{
    // Unlike the take back above, these go whoever added them, the stored flag unasked: each
    // states what the return is not, and its figures would still enter it.
    // Asked on every pass: the kind's are listed once for all returns, the plan's is one form.
    const auto takeOff = [this](ENUMTYPE_FORM formId) {
        CTaxData_Form *form = GetFormData(formId, false);
        if (form)
            RemoveFormData(form, true);
        return form ? 1 : 0;
    };
    int removed = 0;
    if (cause == RuledOutBy::Jurisdiction) {
        for (const ENUMTYPE_FORM formId : ReturnKindForms::refusedBy(returnKind()))
            removed += takeOff(formId);
        return removed;
    }
    // Schedule 8 works out CPP contributions alone, RC381 CPP and QPP together: the pension
    // plan the return pays into leaves the other one nothing to work out.
    auto *t1 = formOf<TaxData_T1New>(*this, Form::T1);
    const int planKind = t1 ? t1->m_nPensionPlanKind : 0;
    if (planKind == 2)
        removed += takeOff(Form::SCH8_14);
    else if (planKind == 1)
        removed += takeOff(Form::RC381);
    return removed;
}
