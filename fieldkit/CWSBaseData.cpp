#include "CWSBaseData.h"

#include "CField.h"
#include "CTaxData_Form.h"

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

// The mirror class gives worksheet fields no members; the engine finds them through the form.
void CWSBaseData::WriteJavaFileDeclaration(FILE *) const { }

void CWSBaseData::WriteJavaFileContruction(FILE *file) const
{
    if (!file)
        return;
    std::fprintf(file,
        "        ws = addWorksheet(%s, %u);\n",
        CTaxData_Form::javaStringLiteral(m_name).c_str(),
        m_nSince);
    for (const CField *field : m_registry.fields())
        std::fprintf(
            file, "        ws.addField(%s);\n", CTaxData_Form::javaNewField(*field).c_str());
}
