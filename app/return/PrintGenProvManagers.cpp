#include "PrintGenProvManagers.h"

#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"

#include <QLibrary>
#include <QString>

namespace {

using GetTaxManagerFunc = CProvincialTaxManager *(*)();

PrintGenProvManagers *s_runLoader = nullptr;

} // namespace

PrintGenProvManagers::~PrintGenProvManagers()
{
    if (s_runLoader == this)
        s_runLoader = nullptr;
    unload();
}

PrintGenProvManagers &PrintGenProvManagers::forRun()
{
    static PrintGenProvManagers loader;
    if (!s_runLoader) {
        loader.load();
        s_runLoader = &loader;
    }
    return loader;
}

bool PrintGenProvManagers::releaseToRunLoader(CTaxData_Form *form)
{
    if (!s_runLoader || !form)
        return false;
    for (CProvincialTaxManager *loaded : s_runLoader->m_managers) {
        if (loaded && loaded->FreeFormData(form, false))
            return true;
    }
    return false;
}

void PrintGenProvManagers::load()
{
    for (int province = Province::First; province <= Province::Last; ++province) {
        if (m_managers[province] || !IsProvinceSupported(province))
            continue;
        QString path;
        if (!CMultiProvsTaxMgr::getProvLibFilePath(province, path))
            continue;
        auto *library = new QLibrary(path);
        if (!library->load()) {
            delete library;
            continue;
        }
        auto entry = reinterpret_cast<GetTaxManagerFunc>(library->resolve("GetTaxManager"));
        CProvincialTaxManager *created = entry ? entry() : nullptr;
        if (!created) {
            CMultiProvsTaxMgr::releaseLibrary(library);
            continue;
        }
        m_managers[province] = created;
        m_libraries[province] = library;
    }
}

void PrintGenProvManagers::unload()
{
    for (int i = 0; i < SlotCount; ++i) {
        // The manager's code lives in its library: delete it while the library is still mapped.
        delete m_managers[i];
        m_managers[i] = nullptr;
        CMultiProvsTaxMgr::releaseLibrary(m_libraries[i]);
        m_libraries[i] = nullptr;
    }
}

int PrintGenProvManagers::managerCount() const
{
    int count = 0;
    for (const CProvincialTaxManager *loaded : m_managers)
        count += loaded ? 1 : 0;
    return count;
}

CProvincialTaxManager *PrintGenProvManagers::manager(ENUMTYPE_PROVINCE province) const
{
    return province >= 0 && province < SlotCount ? m_managers[province] : nullptr;
}

CTaxData_Form *PrintGenProvManagers::newFormData(
    ENUMTYPE_FORM formId, CProvincialTaxManager *&creator) const
{
    // The interface's own NewFormData makes nothing, so a manager that keeps it is passed over
    // by asking it.
    for (CProvincialTaxManager *loaded : m_managers) {
        if (!loaded)
            continue;
        if (CTaxData_Form *form = loaded->NewFormData(formId, false)) {
            creator = loaded;
            return form;
        }
    }
    creator = nullptr;
    return IndividualTaxData::AllocFedFormData(formId);
}

void PrintGenProvManagers::release(CTaxData_Form *form, CProvincialTaxManager *creator)
{
    // The interface's own FreeFormData takes nothing, which leaves the object to us.
    if (form && !(creator && creator->FreeFormData(form, false)))
        delete form;
}
