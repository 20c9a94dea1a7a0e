#pragma once

#include "EnumTypes.h"

class CProvincialTaxManager;
class CTaxData_Form;
class QLibrary;

// The provincial managers of the print generators and the test return: every supported
// jurisdiction's library loaded straight from its file, silently, and asked in code order for
// the objects of form ids before the federal factory.
class PrintGenProvManagers
{
public:
    static constexpr int SlotCount = 14;

    PrintGenProvManagers() = default;
    PrintGenProvManagers(const PrintGenProvManagers &) = delete;
    PrintGenProvManagers &operator=(const PrintGenProvManagers &) = delete;
    // Deletes every manager, then unloads its library.
    ~PrintGenProvManagers();

    // The loader of the test return: loaded on first use and kept for the rest of the run, so
    // every test return shares one load of each library; freed at exit.
    static PrintGenProvManagers &forRun();
    // Hands an object back to the run loader's manager that made it, which deletes it; false when
    // there is no run loader or none of its managers made the object.
    static bool releaseToRunLoader(CTaxData_Form *form);

    // Jurisdictions 1 to 13 that are supported; a library that does not load or has no
    // "GetTaxManager" leaves its jurisdiction without a manager.
    void load();
    void unload();
    int managerCount() const;
    CProvincialTaxManager *manager(ENUMTYPE_PROVINCE province) const;

    // The object of a form id: the first manager, by code, that makes one, else the federal
    // factory; null when neither knows the id. creator tells who made it (null: federal).
    CTaxData_Form *newFormData(ENUMTYPE_FORM formId, CProvincialTaxManager *&creator) const;
    // Hands the object back to the manager that made it; deleted here when there is none or the
    // manager does not take it.
    static void release(CTaxData_Form *form, CProvincialTaxManager *creator);

private:
    CProvincialTaxManager *m_managers[SlotCount] = {};
    QLibrary *m_libraries[SlotCount] = {};
};
