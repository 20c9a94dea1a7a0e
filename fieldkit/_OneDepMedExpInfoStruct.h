#pragma once

#include "CFieldRegistry.h"
#include "CFloatField.h"

class MyDataStream;

// One dependant's medical expenses inside the T1's medical-expense block: the total and its four
// parts, stored in this order since file version 65746.
class _OneDepMedExpInfoStruct
{
    // First: the fields register with it as they are built.
    CFieldRegistry m_registry;

public:
    _OneDepMedExpInfoStruct();
    _OneDepMedExpInfoStruct(const _OneDepMedExpInfoStruct &) = delete;
    // Copies the values and the person's marks; compares the values.
    _OneDepMedExpInfoStruct &operator=(const _OneDepMedExpInfoStruct &other);
    bool operator==(const _OneDepMedExpInfoStruct &other) const;

    void ClearData();
    void serilize(unsigned version, MyDataStream &ar) { m_registry.serialize(version, ar); }
    const CFieldRegistry &registry() const { return m_registry; }
    void registerField(CField &field, const char *key) { m_registry.registerField(field, key); }
    void registerStaticKeyField(CField &field, const char *key)
    {
        m_registry.registerStaticKeyField(field, key);
    }

    CFloatField fld_medexp {this, "fld_medexp", FieldOptions().storedSince(FileVersion::V65746)};
    CFloatField fld_medexp_other {
        this, "fld_medexp_other", FieldOptions().storedSince(FileVersion::V65746)};
    CFloatField fld_medexp_attcare {
        this, "fld_medexp_attcare", FieldOptions().storedSince(FileVersion::V65746)};
    CFloatField fld_medexp_van {
        this, "fld_medexp_van", FieldOptions().storedSince(FileVersion::V65746)};
    CFloatField fld_medexp_move {
        this, "fld_medexp_move", FieldOptions().storedSince(FileVersion::V65746)};
};
