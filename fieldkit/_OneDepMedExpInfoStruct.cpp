#include "_OneDepMedExpInfoStruct.h"

#include "CField.h"

_OneDepMedExpInfoStruct::_OneDepMedExpInfoStruct()
    : fld_medexp(true, 0.0, 0, false, 0, 0, FileVersion::V65746)
    , fld_medexp_other(true, 0.0, 0, false, 0, 0, FileVersion::V65746)
    , fld_medexp_attcare(true, 0.0, 0, false, 0, 0, FileVersion::V65746)
    , fld_medexp_van(true, 0.0, 0, false, 0, 0, FileVersion::V65746)
    , fld_medexp_move(true, 0.0, 0, false, 0, 0, FileVersion::V65746)
{
    m_registry.registerStaticKeyField(fld_medexp, "fld_medexp");
    m_registry.registerStaticKeyField(fld_medexp_other, "fld_medexp_other");
    m_registry.registerStaticKeyField(fld_medexp_attcare, "fld_medexp_attcare");
    m_registry.registerStaticKeyField(fld_medexp_van, "fld_medexp_van");
    m_registry.registerStaticKeyField(fld_medexp_move, "fld_medexp_move");
}

_OneDepMedExpInfoStruct &_OneDepMedExpInfoStruct::operator=(const _OneDepMedExpInfoStruct &other)
{
    m_registry.copyValuesFrom(other.m_registry);
    return *this;
}

bool _OneDepMedExpInfoStruct::operator==(const _OneDepMedExpInfoStruct &other) const
{
    return !m_registry.valuesDiffer(other.m_registry);
}

void _OneDepMedExpInfoStruct::ClearData()
{
    for (CField *field : m_registry.fields())
        field->ResetToDefault();
}
