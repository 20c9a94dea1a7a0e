#include "CFieldRegistry.h"

#include "CField.h"
#include "CFloatField.h"
#include "FieldTable.h"
#include "MathUtils.h"

#include <QtGlobal>

void CFieldRegistry::registerNewKey(CField &field, const char *key, bool staticKey)
{
    Q_ASSERT_X(key && *key, "registerField", "empty key");
    const int index = size();
    const FieldTable *table = FieldTable::next(m_table, index, key ? key : "", staticKey && key);
    if (!m_table)
        m_fields.reserve(size_t(table->size()));
    m_table = table;
    field.SetKey(&table->key(index));
    m_fields.push_back(&field);
}

void CFieldRegistry::addFieldOldName(const char *newKey, const char *oldKey)
{
    if (newKey && oldKey)
        m_formerKeys = FormerKeyTable::next(m_formerKeys, newKey, oldKey);
}

const FormerKeyTable::Keys &CFieldRegistry::formerKeys() const
{
    static const FormerKeyTable::Keys none;
    return m_formerKeys ? m_formerKeys->keys() : none;
}

CField *CFieldRegistry::FindField(std::string_view key) const
{
    const int index = indexOf(key);
    return index >= 0 ? m_fields[size_t(index)] : nullptr;
}

int CFieldRegistry::indexOf(std::string_view key) const
{
    if (!m_table)
        return -1;
    // The shared table may go on past this record's fields (a derived class's).
    auto own = [this](std::string_view k) {
        const int index = m_table->indexOf(k);
        return index >= 0 && index < size() ? index : -1;
    };
    const int index = own(key);
    if (index >= 0)
        return index;
    // Perhaps a former key, which few records have.
    const std::string *renamed = m_formerKeys ? m_formerKeys->keyFor(key) : nullptr;
    return renamed ? own(*renamed) : -1;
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

void CFieldRegistry::copyMarksFrom(const CFieldRegistry &other)
{
    const size_t n = qMin(m_fields.size(), other.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i]->setTypedByPerson(other.m_fields[i]->typedByPerson());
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

const CFloatField *CFieldRegistry::firstAmountOutOfRange() const
{
    for (const CField *field : m_fields) {
        if (field->holdsAmount()) {
            const auto *amount = static_cast<const CFloatField *>(field);
            if (!isAmountInRange(amount->value))
                return amount;
        }
    }
    return nullptr;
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
