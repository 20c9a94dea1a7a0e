#include "HeldFields.h"

#include "CTaxData_Form.h"

void HeldFields::registerWith(CTaxData_Form &form) const
{
    for (const Held &held : m_fields)
        form.registerField(*held.field, held.key);
}
