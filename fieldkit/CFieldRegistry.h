#pragma once

#include "CField.h"
#include "CString.h"
#include "FieldTable.h"
#include "FormerKeyTable.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CField;
class CFloatField;
class FieldTable;
class MyDataStream;

// The ordered list of fields of one record (a form or a worksheet) with the operations that work
// on all of them: lookup by key or former key, positional storing, copy, compare and roll-over.
// Registration order is the stored order. The keys live in a table shared by every record of the
// same layout, its former keys in another; a record holds only the addresses of its fields and
// of the entries it reached in the two.
class CFieldRegistry
{
public:
    CFieldRegistry() = default;
    CFieldRegistry(const CFieldRegistry &) = delete;
    CFieldRegistry &operator=(const CFieldRegistry &) = delete;

    // Keys the field and appends its address. Keys are unique within one record.
    void registerField(CField &field, const char *key)
    {
        // Inline: a return registers some twelve thousand fields, nearly all of them at the
        // place their class's table already holds.
        if (m_table && key) {
            if (const std::string *held = m_table->keyAt(size(), key)) {
                field.SetKey(held);
                m_fields.push_back(&field);
                return;
            }
        }
        registerNewKey(field, key, false);
    }
    // The same for a key in static storage (a string literal): the next object of a class gives
    // the same address at the same place, which answers without comparing the text.
    void registerStaticKeyField(CField &field, const char *key)
    {
        if (m_table) {
            if (const std::string *held = m_table->staticKeyAt(size(), key)) {
                field.SetKey(held);
                m_fields.push_back(&field);
                return;
            }
            if (const std::string *held = key ? m_table->keyAt(size(), key) : nullptr) {
                m_table->learnStaticKey(size(), key);
                field.SetKey(held);
                m_fields.push_back(&field);
                return;
            }
        }
        registerNewKey(field, key, true);
    }
    // A value stored under the former key still loads into the field of the new key.
    void addFieldOldName(const char *newKey, const char *oldKey);
    // Former key -> key.
    const FormerKeyTable::Keys &formerKeys() const;

    // The field of the key, or of the key a former key names, among this record's own; null for
    // none.
    CField *FindField(std::string_view key) const;
    // Where FindField's field stands among fields(); -1 for none.
    int indexOf(std::string_view key) const;
    const std::vector<CField *> &fields() const { return m_fields; }
    int size() const { return int(m_fields.size()); }

    // Every field stored in this version, in order.
    void serialize(unsigned version, MyDataStream &ar);
    // Copies the values of the same-keyed fields of other (same layout expected).
    void copyValuesFrom(const CFieldRegistry &other);
    // The person's marks of the same fields of other, as copyValuesFrom takes their values.
    void copyMarksFrom(const CFieldRegistry &other);
    // Calls visit with each field stored in version, in order, until it answers false; false
    // when it did.
    template <class Visit>
    bool visitStored(unsigned version, Visit &&visit) const
    {
        for (CField *field : m_fields) {
            if (field->IsStoredIn(version) && !visit(*field))
                return false;
        }
        return true;
    }
    bool valuesDiffer(const CFieldRegistry &other) const;
    // Prior-year roll-over: unless keepAll, ordinary amounts (attribute 0, not rates) go back to
    // their defaults; everything else is carried.
    void changeToNewYear(bool keepAll);
    void validateAndCorrect();
    // The first amount outside the amount range, in stored order, or null.
    const CFloatField *firstAmountOutOfRange() const;

    // "key=value" lines, and their reading back; unknown keys are ignored.
    void writeToString(CString &out) const;
    int readFromStringMap(const std::map<std::string, CString> &values);

private:
    void registerNewKey(CField &field, const char *key, bool staticKey);

    std::vector<CField *> m_fields;
    const FieldTable *m_table = nullptr;
    const FormerKeyTable *m_formerKeys = nullptr;
};
