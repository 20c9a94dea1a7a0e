#include "_OneDepMedExpInfoStruct.h"

#include "CField.h"

_OneDepMedExpInfoStruct::_OneDepMedExpInfoStruct() = default;

_OneDepMedExpInfoStruct &_OneDepMedExpInfoStruct::operator=(const _OneDepMedExpInfoStruct &other)
{
    m_registry.copyValuesFrom(other.m_registry);
    m_registry.copyMarksFrom(other.m_registry);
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
