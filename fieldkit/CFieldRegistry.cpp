#include "CFieldRegistry.h"

#include "CField.h"
#include "CFloatField.h"

#include <QtGlobal>

void CFieldRegistry::registerField(CField &field, const char *key)
{
    const std::string k = key ? key : "";
    Q_ASSERT_X(!k.empty() && m_byKey.find(k) == m_byKey.end(), "registerField", key);
    field.SetKey(k);
    m_fields.push_back(&field);
    m_byKey.emplace(k, &field);
}

void CFieldRegistry::addFieldOldName(const char *newKey, const char *oldKey)
{
    if (newKey && oldKey)
        m_oldToNew[oldKey] = newKey;
}

CField *CFieldRegistry::FindField(const std::string &key) const
{
    auto it = m_byKey.find(key);
    if (it != m_byKey.end())
        return it->second;
    auto old = m_oldToNew.find(key);
    if (old != m_oldToNew.end()) {
        it = m_byKey.find(old->second);
        if (it != m_byKey.end())
            return it->second;
    }
    return nullptr;
}

void CFieldRegistry::serialize(unsigned version, MyDataStream &ar)
{
    for (CField *field : m_fields)
        field->Serialize(version, ar);
}

void CFieldRegistry::copyValuesFrom(const CFieldRegistry &other)
{
    if (&other == this)
        return;
    const size_t n = qMin(m_fields.size(), other.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i]->CopyValueFrom(*other.m_fields[i]);
}

bool CFieldRegistry::valuesDiffer(const CFieldRegistry &other) const
{
    if (m_fields.size() != other.m_fields.size())
        return true;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i]->ValueEquals(*other.m_fields[i]))
            return true;
    }
    return false;
}

void CFieldRegistry::changeToNewYear(bool keepAll)
{
    if (keepAll)
        return;
    for (CField *field : m_fields) {
        if (field->GetType() == CField::TypeAmount && field->GetAttr() == 0)
            field->ResetToDefault();
    }
}

void CFieldRegistry::validateAndCorrect()
{
    for (CField *field : m_fields)
        field->ValidateAndCorrect();
}

void CFieldRegistry::writeToString(CString &out) const
{
    for (const CField *field : m_fields)
        field->writeToString(out);
}

int CFieldRegistry::readFromStringMap(const std::map<std::string, CString> &values)
{
    int read = 0;
    for (const auto &entry : values) {
        if (CField *field = FindField(entry.first)) {
            if (field->readFromString(entry.second))
                ++read;
        }
    }
    return read;
}
