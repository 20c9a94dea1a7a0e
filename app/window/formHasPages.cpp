#include "formHasPages.h"

#include "BaseTaxPage.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QtAlgorithms>

#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

bool formHasPages(CTaxData_Form *data)
{
    if (!data)
        return false;
    std::vector<CTaxData_Form::PageMaker> makers;
    if (data->getUIPageMakers(makers) > 0)
        return true;
    std::list<BaseTaxPage *> pages;
    data->getUIPages(pages, nullptr);
    const bool any = !pages.empty();
    qDeleteAll(pages);
    return any;
}

namespace {

// A provincial form is made by its library, whose class decides: the same id may come from
// another build of the library (or a test's stand-in) with other pages.
bool provincialFormHasPages(ENUMTYPE_FORM formId, CTaxData_Form *data, CMultiProvsTaxMgr *provinces)
{
    static QHash<QPair<int, QByteArray>, bool> known;
    CTaxData_Form *made = provinces ? provinces->NewFormData(formId, false) : nullptr;
    if (!made)
        return true;
    bool any = true;
    if (!data || typeid(*made) == typeid(*data)) {
        const QPair<int, QByteArray> key(int(formId), QByteArray(typeid(*made).name()));
        const auto found = known.constFind(key);
        any = found != known.constEnd() ? found.value() : formHasPages(made);
        known.insert(key, any);
    }
    if (!provinces->FreeFormData(made, false))
        delete made;
    return any;
}

} // namespace

bool formHasPages(ENUMTYPE_FORM formId, CTaxData_Form *data, CMultiProvsTaxMgr *provinces)
{
    const STRUCT_FORM_INFO *info = getFormInfo(formId);
    if (info && info->province != Province::None)
        return provincialFormHasPages(formId, data, provinces);
    // Building a form's pages costs; whether it has any depends on its class alone.
    static QHash<int, bool> known;
    const auto found = known.constFind(int(formId));
    if (found != known.constEnd())
        return found.value();
    // A form of its own is asked, so that building pages never touches the return's data.
    std::unique_ptr<CTaxData_Form> made(IndividualTaxData::AllocFedFormData(formId));
    const bool any = formHasPages(made ? made.get() : data);
    known.insert(int(formId), any);
    return any;
}

bool formReachedThroughResult(ENUMTYPE_FORM formId)
{
    return formId == Form::T1KS || formId == Form::T1KS_REFILE || formId == Form::T1KS_PRIORYEAR
        || formId == Form::T183;
}
