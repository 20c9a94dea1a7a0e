#include "CWSBaseData.h"

#include "CField.h"

CWSBaseData::CWSBaseData(unsigned since)
    : m_nSince(since)
{ }

CWSBaseData::~CWSBaseData() = default;

void CWSBaseData::copyFrom(const CWSBaseData &other)
{
    m_registry.copyValuesFrom(other.m_registry);
}

void CWSBaseData::Serialize(unsigned version, MyDataStream &ar)
{
    if (version < m_nSince)
        return;
    m_registry.serialize(version, ar);
}

void CWSBaseData::ChangeToNewYearData(bool keepAll)
{
    m_registry.changeToNewYear(keepAll);
}

void CWSBaseData::writeToString(CString &out) const
{
    m_registry.writeToString(out);
}

int CWSBaseData::readFromStringMap(const std::map<std::string, CString> &values)
{
    return m_registry.readFromStringMap(values);
}

bool CWSBaseData::differsFrom(const CWSBaseData &other) const
{
    return m_registry.valuesDiffer(other.m_registry);
}

void CWSBaseData::WriteJavaFileDeclaration(FILE *file) const
{
    if (!file)
        return;
    for (const CField *field : m_registry.fields())
        std::fprintf(file, "    public Field %s;\n", field->GetKey().c_str());
}

void CWSBaseData::WriteJavaFileContruction(FILE *file) const
{
    if (!file)
        return;
    for (const CField *field : m_registry.fields()) {
        std::fprintf(file,
            "        %s = addField(\"%s\", %u, 268435455);\n",
            field->GetKey().c_str(),
            field->GetKey().c_str(),
            field->GetSinceVersion());
    }
}
