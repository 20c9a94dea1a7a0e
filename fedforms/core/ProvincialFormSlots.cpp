#include "ProvincialFormSlots.h"

const ProvincialFormSlots::Slot *ProvincialFormSlots::find(ENUMTYPE_FORM id) const
{
    for (const Slot &slot : m_slots) {
        if (slot.id == id)
            return &slot;
    }
    return nullptr;
}

bool ProvincialFormSlots::handles(ENUMTYPE_FORM id) const
{
    return find(id) != nullptr;
}

CTaxData_Form *ProvincialFormSlots::remembered(ENUMTYPE_FORM id) const
{
    const Slot *slot = find(id);
    return slot ? slot->remembered() : nullptr;
}

CTaxData_Form *ProvincialFormSlots::newForm(ENUMTYPE_FORM id, bool keep)
{
    const Slot *slot = find(id);
    if (!slot)
        return nullptr;
    CTaxData_Form *form = slot->make();
    if (keep)
        slot->remember(form);
    return form;
}

bool ProvincialFormSlots::freeForm(CTaxData_Form *form)
{
    if (!form)
        return false;
    const Slot *slot = find(form->formId());
    if (!slot || !slot->isOfClass(form))
        return false;
    // Freeing a temporary copy must not forget the live form, and a deleted form is never left
    // remembered.
    if (slot->remembered() == form)
        slot->forget();
    delete form;
    return true;
}
