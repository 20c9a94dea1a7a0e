#pragma once

#include "CField.h"

// Base of a group of fields that several records or rows declare alike. The group stands as one
// member among its owner's field declarations, and its fields, declared
// `CStringField city {this, "fld_City", ...}`, register with the owner (a form, or a row that adds
// its stem and number) in declaration order where the group stands, so no key moves.
template <class Owner>
class FieldGroup
{
public:
    explicit FieldGroup(Owner *owner)
        : m_owner(owner)
    { }
    FieldGroup(const FieldGroup &) = delete;
    FieldGroup &operator=(const FieldGroup &) = delete;

    void registerField(CField &field, const char *key) { m_owner->registerField(field, key); }
    void registerStaticKeyField(CField &field, const char *key)
    {
        registerWithStaticKey(*m_owner, field, key);
    }

private:
    Owner *m_owner;
};
