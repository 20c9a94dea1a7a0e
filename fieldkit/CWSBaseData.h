#pragma once

#include "CFieldRegistry.h"
#include "EnumTypes.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

class CField;
class DependantInfoStruct;
class MyDataStream;

// Base of the worksheet data held inside a form (and of plain wizard records). Its fields are
// stored after the owning form's own fields, from the worksheet's since-version on.
class CWSBaseData
{
public:
    explicit CWSBaseData(unsigned since = FileVersion::First);
    CWSBaseData(const CWSBaseData &) = delete;
    CWSBaseData &operator=(const CWSBaseData &) = delete;
    virtual ~CWSBaseData();

    virtual int Calculate() { return 0; }
    virtual void copyFrom(const CWSBaseData &other);
    virtual void Serialize(unsigned version, MyDataStream &ar);
    virtual void ChangeToNewYearData(bool keepAll);
    virtual void writeToString(CString &out) const;
    virtual int readFromStringMap(const std::map<std::string, CString> &values);
    // The worksheet's part of its form's Java mirror: no members, then one statement a line
    // ("ws = addWorksheet(...);" and one "ws.addField(...);" per field).
    virtual void WriteJavaFileDeclaration(FILE *file) const;
    virtual void WriteJavaFileContruction(FILE *file) const;

    bool differsFrom(const CWSBaseData &other) const;
    void ValidateAndCorrect() { m_registry.validateAndCorrect(); }

    void registerField(CField &field, const char *key) { m_registry.registerField(field, key); }
    void registerStaticKeyField(CField &field, const char *key)
    {
        m_registry.registerStaticKeyField(field, key);
    }
    void addFieldOldName(const char *newKey, const char *oldKey)
    {
        m_registry.addFieldOldName(newKey, oldKey);
    }
    CField *FindField(std::string_view key) const { return m_registry.FindField(key); }
    const CFieldRegistry &registry() const { return m_registry; }

    // The name the owner registered it under; its fields bind as "<name>_<key>".
    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }
    unsigned GetSinceVersion() const { return m_nSince; }

    // The family's dependants, handed down by the owning form.
    virtual void SetDepInfo(DependantInfoStruct *info) { m_pDepInfo = info; }
    DependantInfoStruct *GetDepInfo() const { return m_pDepInfo; }

private:
    CFieldRegistry m_registry;
    std::string m_name;
    unsigned m_nSince;
    DependantInfoStruct *m_pDepInfo = nullptr;
};
