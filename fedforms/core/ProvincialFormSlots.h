#pragma once

#include "CTaxData_Form.h"
#include "EnumTypes.h"

#include <functional>
#include <vector>

// The form factory of a provincial manager: for each form id, the class to create and the
// member that remembers the kept form. The person's form list owns the forms; a slot only
// remembers one.
class ProvincialFormSlots
{
public:
    template <class Form>
    void add(ENUMTYPE_FORM id, Form *&member)
    {
        m_slots.push_back({id,
            [] { return static_cast<CTaxData_Form *>(new Form()); },
            [](CTaxData_Form *form) { return dynamic_cast<Form *>(form) != nullptr; },
            [&member] { return static_cast<CTaxData_Form *>(member); },
            [&member] { member = nullptr; },
            [&member](CTaxData_Form *form) {
                member = static_cast<Form *>(form);
            }});
    }

    // A new form of the id's class, remembered when keep is set; null for another id.
    CTaxData_Form *newForm(ENUMTYPE_FORM id, bool keep);
    // Deletes a form of one of the ids when it is of that id's class, and forgets it when it is
    // the remembered one. A form of another id or class is left to the caller: false.
    bool freeForm(CTaxData_Form *form);
    bool handles(ENUMTYPE_FORM id) const;
    // The remembered form of the id, null when none is or the id has no slot.
    CTaxData_Form *remembered(ENUMTYPE_FORM id) const;

private:
    struct Slot
    {
        ENUMTYPE_FORM id;
        std::function<CTaxData_Form *()> make;
        std::function<bool(CTaxData_Form *)> isOfClass;
        std::function<CTaxData_Form *()> remembered;
        std::function<void()> forget;
        std::function<void(CTaxData_Form *)> remember;
    };
    const Slot *find(ENUMTYPE_FORM id) const;

    std::vector<Slot> m_slots;
};
