// The person's return: its lists of forms, slips, notes and interview data, copying and
// comparing, the jurisdiction and the lookups by id and object.
#include "IndividualTaxData.h"

#include "STRUCT_SLIPDATA_CALCULATION.h"

#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CMessageHandler.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "FormLookupLog.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "PrintGenProvManagers.h"
#include "ReturnKind.h"
#include "ReturnListWatcher.h"
#include "ReturnPassword.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_TaxNote.h"
#include "TaxYear.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <list>
#include <vector>

namespace {

// The entry of a form or slip list that holds the object, or null.
template <typename Entry>
Entry *entryHolding(const std::list<Entry *> &list, const CTaxData_Form *data)
{
    for (Entry *entry : list) {
        if (entry->data == data)
            return entry;
    }
    return nullptr;
}

// The province whose list Province_Forms_Info holds for a jurisdiction, or null.
const STRUCT_PROVINCE_FORMS_INFO *provinceForms(ENUMTYPE_PROVINCE province)
{
    if (province < Province::First || province > Province::Last)
        return nullptr;
    return &Province_Forms_Info[province];
}

} // namespace

IndividualTaxData::IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *depInfo)
    : m_pMultiProvsTaxMgr(new CMultiProvsTaxMgr(mode, depInfo))
    , m_nVersion(FileVersion::Current)
    , m_nTaxYear(TaxYear::Current)
    , m_pDepInfo(depInfo)
{ }

IndividualTaxData::~IndividualTaxData()
{
    FreeData();
    for (ReturnListWatcher *watcher : std::vector<ReturnListWatcher *>(m_listWatchers))
        watcher->personGone(*this);
    delete m_pMultiProvsTaxMgr;
}

void IndividualTaxData::addListWatcher(ReturnListWatcher *watcher)
{
    if (watcher
        && std::find(m_listWatchers.begin(), m_listWatchers.end(), watcher) == m_listWatchers.end())
        m_listWatchers.push_back(watcher);
}

void IndividualTaxData::removeListWatcher(ReturnListWatcher *watcher)
{
    m_listWatchers.erase(
        std::remove(m_listWatchers.begin(), m_listWatchers.end(), watcher), m_listWatchers.end());
}

void IndividualTaxData::tellEntryRemoved(const void *entry)
{
    for (ReturnListWatcher *watcher : m_listWatchers)
        watcher->entryRemoved(*this, entry);
}

const char *IndividualTaxData::passText()
{
    return "QLR23FMT2023V01";
}

void IndividualTaxData::freeFormObject(CTaxData_Form *form, bool withEntry)
{
    // The test return's provincial forms come from the print generators' loader.
    if (form && !m_pMultiProvsTaxMgr->FreeFormData(form, withEntry)
        && !PrintGenProvManagers::releaseToRunLoader(form))
        delete form;
}

void IndividualTaxData::freeWizEntry(STRUCT_WIZDATA_ITEM_2004 *entry)
{
    tellEntryRemoved(entry);
    // The provincial interview data belongs to the manager that made it.
    if (entry->type == TaxWizard::Provincial)
        m_pMultiProvsTaxMgr->FreeWizardData();
    else
        delete entry->data;
    delete entry;
}

void IndividualTaxData::FreeData()
{
    // Whatever is made or read in next comes from outside the calculation.
    markRecordsForCorrection();
    for (ReturnListWatcher *watcher : m_listWatchers)
        watcher->everyEntryRemoved(*this);
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        freeFormObject(entry->data, true);
        delete entry;
    }
    clearFormEntries();
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList) {
        delete entry->data;
        delete entry;
    }
    m_noteList.clear();
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        delete entry->data;
        delete entry;
    }
    m_slipList.clear();
    for (STRUCT_WIZDATA_ITEM_2004 *entry : m_wizList)
        freeWizEntry(entry);
    m_wizList.clear();
    // Every object a manager made is gone, so its library can go too.
    m_pMultiProvsTaxMgr->FreeData();
}

IndividualTaxData &IndividualTaxData::operator=(IndividualTaxData &other)
{
    if (&other == this)
        return *this;
    FreeData();
    m_nVersion = other.m_nVersion;
    m_nNextUniqueID = other.m_nNextUniqueID;
    m_nProvince = other.m_nProvince;
    // Before the records are made: each takes it, and a coupled return's spouse schedules read
    // the other person's own amounts instead of working them out again.
    m_bCoupled = other.m_bCoupled;
    m_pMultiProvsTaxMgr->setMainProvince(m_nProvince);
    m_pMultiProvsTaxMgr->getProvMgr(m_nProvince, true);

    for (STRUCT_FORMDATA_ITEM_2004 *src : other.m_formList) {
        // A provincial form of another jurisdiction still has to be copied.
        STRUCT_FORMDATA_ITEM_2004 *entry
            = makeFormEntry(src->type, src->uniqueId, true, src->sharedId, true, true);
        if (entry && src->data)
            *entry->data = *src->data;
        if (entry)
            entry->addedByCalculation = src->addedByCalculation;
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *src : other.m_slipList) {
        STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(src->type, src->uniqueId, src->sharedId);
        if (entry && src->data)
            *entry->data = *src->data;
    }
    for (STRUCT_NOTEDATA_ITEM_2004 *src : other.m_noteList) {
        STRUCT_NOTEDATA_ITEM_2004 *entry = NewNoteData(src->noteId);
        CTaxData_Form &target = *entry->data;
        target = *src->data;
    }
    for (STRUCT_WIZDATA_ITEM_2004 *src : other.m_wizList) {
        STRUCT_WIZDATA_ITEM_2004 *entry = NewWizData(src->type);
        if (entry && src->data)
            *entry->data = *src->data;
    }
    return *this;
}

bool IndividualTaxData::softCopy(IndividualTaxData &other)
{
    m_nVersion = other.m_nVersion;
    m_nNextUniqueID = other.m_nNextUniqueID;
    if (m_nProvince != other.m_nProvince || m_formList.size() != other.m_formList.size()
        || m_slipList.size() != other.m_slipList.size()
        || m_noteList.size() != other.m_noteList.size())
        return false;
    // The entries take the other's ids as well: a copy that followed a reordering of two forms of
    // a kind holds them as the other does.
    auto otherForm = other.m_formList.begin();
    for (STRUCT_FORMDATA_ITEM_2004 *own : m_formList) {
        STRUCT_FORMDATA_ITEM_2004 *src = *otherForm++;
        if (own->type != src->type)
            return false;
        own->uniqueId = src->uniqueId;
        own->sharedId = src->sharedId;
        own->addedByCalculation = src->addedByCalculation;
        *own->data = *src->data;
    }
    auto otherSlip = other.m_slipList.begin();
    for (STRUCT_SLIPDATA_ITEM_2004 *own : m_slipList) {
        STRUCT_SLIPDATA_ITEM_2004 *src = *otherSlip++;
        if (own->type != src->type)
            return false;
        own->uniqueId = src->uniqueId;
        own->sharedId = src->sharedId;
        *own->data = *src->data;
    }
    auto otherNote = other.m_noteList.begin();
    for (STRUCT_NOTEDATA_ITEM_2004 *own : m_noteList) {
        STRUCT_NOTEDATA_ITEM_2004 *src = *otherNote++;
        own->noteId = src->noteId;
        CTaxData_Form &target = *own->data;
        target = *src->data;
    }
    return true;
}

namespace {

// Two lists hold the same when they hold, in the same order, entries with the same ids and values,
// as a save writes them. Walked side by side: a return of 10,000 slips compares at once.
template <class Entry, class SameIds>
bool sameEntries(const std::list<Entry *> &own, const std::list<Entry *> &other, SameIds sameIds)
{
    return std::equal(own.begin(), own.end(), other.begin(), other.end(), [&](Entry *a, Entry *b) {
        CTaxData_Form &theirs = *b->data;
        return sameIds(*a, *b) && !(theirs != *a->data);
    });
}

template <class Entry>
bool sameListIds(const Entry &a, const Entry &b)
{
    return a.type == b.type && a.uniqueId == b.uniqueId && a.sharedId == b.sharedId;
}

// Who added a form is saved with it.
bool sameFormEntries(const STRUCT_FORMDATA_ITEM_2004 &a, const STRUCT_FORMDATA_ITEM_2004 &b)
{
    return sameListIds(a, b) && a.addedByCalculation == b.addedByCalculation;
}

} // namespace

bool IndividualTaxData::operator==(IndividualTaxData &other)
{
    return m_nProvince == other.m_nProvince
        && sameEntries(m_formList, other.m_formList, sameFormEntries)
        && sameEntries(m_slipList, other.m_slipList, sameListIds<STRUCT_SLIPDATA_ITEM_2004>)
        && sameEntries(m_noteList,
            other.m_noteList,
            [](const STRUCT_NOTEDATA_ITEM_2004 &a, const STRUCT_NOTEDATA_ITEM_2004 &b) {
                return a.noteId == b.noteId;
            });
}

bool IndividualTaxData::operator!=(IndividualTaxData &other)
{
    return !(*this == other);
}

void IndividualTaxData::SetCoupledReturn(bool coupled)
{
    m_bCoupled = coupled;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList)
        entry->data->setCoupledReturn(coupled);
}

void IndividualTaxData::removeForeignProvincialData(ENUMTYPE_PROVINCE keep)
{
    QStringList removed;
    for (auto it = m_formList.begin(); it != m_formList.end();) {
        STRUCT_FORMDATA_ITEM_2004 *entry = *it;
        const ENUMTYPE_PROVINCE province = getFormProv(entry->type);
        if (province == Province::None || province == keep) {
            ++it;
            continue;
        }
        if (const STRUCT_FORM_INFO *info = getFormInfo(entry->type))
            removed << QString::fromUtf8(info->name);
        freeFormObject(entry->data, true);
        it = eraseFormEntry(it);
        delete entry;
    }
    for (auto it = m_wizList.begin(); it != m_wizList.end();) {
        if ((*it)->type != TaxWizard::Provincial) {
            ++it;
            continue;
        }
        freeWizEntry(*it);
        it = m_wizList.erase(it);
    }
    if (!removed.isEmpty()) {
        CMessageHandler::current()->information(nullptr,
            QStringLiteral("Quillora"),
            QStringLiteral("The forms of the former province or territory were removed from the "
                           "return: %1.")
                .arg(removed.join(QStringLiteral(", "))));
    }
}

void IndividualTaxData::createNeededProvincialForms(ENUMTYPE_PROVINCE province)
{
    const STRUCT_PROVINCE_FORMS_INFO *list = provinceForms(province);
    if (!list || !list->forms)
        return;
    for (int i = 0; i < list->count; ++i) {
        if (list->forms[i].needed)
            GetFormData(list->forms[i].formId, true);
    }
}

void IndividualTaxData::ChangeProvince(ENUMTYPE_PROVINCE, ENUMTYPE_PROVINCE newProvince)
{
    m_nProvince = newProvince;
    m_pMultiProvsTaxMgr->setMainProvince(newProvince);
    // The former jurisdiction's manager must not go on adding its tax, and its forms cannot
    // outlive its library.
    removeForeignProvincialData(newProvince);

    // Forms of the new jurisdiction that a manager already made survive the reload by value.
    struct Kept
    {
        STRUCT_FORMDATA_ITEM_2004 *entry;
        QByteArray record;
    };
    std::vector<Kept> kept;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (getFormProv(entry->type) == 0)
            continue;
        Kept k {entry, {}};
        QBuffer buffer(&k.record);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer, true);
        entry->data->Serialize(FileVersion::Current, passText(), out);
        freeFormObject(entry->data, false);
        entry->data = nullptr;
        kept.push_back(std::move(k));
    }
    bool hadProvincialWizard = false;
    for (auto it = m_wizList.begin(); it != m_wizList.end();) {
        if ((*it)->type != TaxWizard::Provincial) {
            ++it;
            continue;
        }
        hadProvincialWizard = true;
        freeWizEntry(*it);
        it = m_wizList.erase(it);
    }

    m_pMultiProvsTaxMgr->killAll();
    m_pMultiProvsTaxMgr->getProvMgr(newProvince, false);

    for (Kept &k : kept) {
        k.entry->data = allocFormObject(k.entry->type, true, true);
        if (!k.entry->data)
            continue;
        k.entry->data->setCoupledReturn(m_bCoupled);
        QBuffer buffer(&k.record);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream in(&buffer, false);
        k.entry->data->Serialize(FileVersion::Current, passText(), in);
    }
    // An entry whose object could not be made again is dropped rather than left empty.
    for (auto it = m_formList.begin(); it != m_formList.end();) {
        if ((*it)->data) {
            ++it;
            continue;
        }
        STRUCT_FORMDATA_ITEM_2004 *entry = *it;
        it = eraseFormEntry(it);
        delete entry;
    }
    createNeededProvincialForms(newProvince);
    if (hadProvincialWizard)
        NewWizData(TaxWizard::Provincial);
    // The kept forms were read back in.
    markRecordsForCorrection();
}

bool IndividualTaxData::_isNonResidentReturn()
{
    return ReturnKinds::nonResidentReturn(returnKind());
}

int IndividualTaxData::GetNextUniqueID()
{
    return m_nNextUniqueID++;
}

CTaxData_Form *IndividualTaxData::allocFormObject(
    ENUMTYPE_FORM formId, bool keep, bool loadOnDemand)
{
    if (CTaxData_Form *form = AllocFedFormData(formId))
        return form;
    if (CTaxData_Form *form = m_pMultiProvsTaxMgr->NewFormData(formId, keep))
        return form;
    if (!loadOnDemand)
        return nullptr;
    const ENUMTYPE_PROVINCE province = getFormProv(formId);
    if (!IsProvinceSupported(province))
        return nullptr;
    CProvincialTaxManager *manager = m_pMultiProvsTaxMgr->getProvMgr(province, false);
    return manager ? manager->NewFormData(formId, keep) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::makeFormEntry(
    ENUMTYPE_FORM formId, int uniqueId, bool addToList, int sharedId, bool init, bool loadOnDemand)
{
    CTaxData_Form *form = allocFormObject(formId, addToList, loadOnDemand);
    if (!form)
        return nullptr;
    form->setCoupledReturn(m_bCoupled);
    const STRUCT_FORM_INFO *info = getFormInfo(formId);
    if (info && info->usesDependants)
        form->SetDepInfo(m_pDepInfo);
    auto *entry = new STRUCT_FORMDATA_ITEM_2004;
    entry->type = formId;
    entry->uniqueId = uniqueId > 0 ? uniqueId : GetNextUniqueID();
    entry->sharedId = sharedId;
    entry->addedByCalculation = addToList && m_calculationAddsForms;
    entry->data = form;
    if (addToList)
        appendFormEntry(entry);
    if (init)
        InitNewFormData(form);
    return entry;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::NewFormDataItem(
    Form::Kind kind, int uniqueId, bool addToList, int sharedId, bool init)
{
    return makeFormEntry(kind.id, uniqueId, addToList, sharedId, init, false);
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::createFormDataItem(ENUMTYPE_FORM formId)
{
    return NewFormDataItem(formId, GetNextUniqueID(), true, 0, true);
}

void IndividualTaxData::warnOneFormOfSeveral(
    ENUMTYPE_FORM formId, std::size_t count, const SourcePlace &askedAt)
{
    const QLoggingCategory &category = formLookupLog();
    if (!category.isWarningEnabled())
        return;
    const QString name = formId > 0 && formId < Global_Forms_Num
        ? QString::fromUtf8(Global_Forms_Info[formId].name)
        : QString::number(formId);
    // Told at the caller's line: this function is never the one that asked.
    QMessageLogger(askedAt.file, askedAt.line, nullptr, category.categoryName())
        .warning("The one form %s was asked for while the return holds %zu: none is found. Ask "
                 "for the first of them, one by its unique id or each of them.",
            qPrintable(name),
            count);
}

CTaxData_Form *IndividualTaxData::formById(Form::Kind kind, Form::UniqueId uniqueId)
{
    if (const auto *entries = indexedForms(kind.id)) {
        for (STRUCT_FORMDATA_ITEM_2004 *entry : *entries) {
            if (entry->uniqueId == uniqueId.value)
                return entry->data;
        }
    }
    return nullptr;
}

void IndividualTaxData::GetFormDataList(
    Form::Kind kind, std::list<STRUCT_FORMDATA_ITEM_2004 *> &entries)
{
    if (const auto *indexed = indexedForms(kind.id))
        entries.insert(entries.end(), indexed->begin(), indexed->end());
}

const std::list<TaxData_T2209_2036 *> &IndividualTaxData::foreignTaxCreditForms()
{
    std::list<TaxData_T2209_2036 *> &forms = m_foreignTaxCreditForms;
    auto held = forms.begin();
    if (const auto *entries = indexedForms(Form::T2209.id)) {
        for (STRUCT_FORMDATA_ITEM_2004 *entry : *entries) {
            auto *t2209 = recordCast<TaxData_T2209_2036>(entry->data);
            if (!t2209)
                continue;
            if (held != forms.end())
                *held++ = t2209;
            else
                forms.push_back(t2209);
        }
    }
    forms.erase(held, forms.end());
    return forms;
}

bool IndividualTaxData::HasForm(Form::Kind kind)
{
    return indexedForms(kind.id) != nullptr;
}

int IndividualTaxData::GetCountOfForm(Form::Kind kind)
{
    if (kind.id == Form::None)
        return int(m_formList.size());
    const auto *entries = indexedForms(kind.id);
    return entries ? int(entries->size()) : 0;
}

int IndividualTaxData::GetFormID(CTaxData_Form *form)
{
    const STRUCT_FORMDATA_ITEM_2004 *entry = entryHolding(m_formList, form);
    return entry ? entry->uniqueId : 0;
}

int IndividualTaxData::GetSharedFormID(CTaxData_Form *form)
{
    const STRUCT_FORMDATA_ITEM_2004 *entry = entryHolding(m_formList, form);
    return entry ? entry->sharedId : 0;
}

bool IndividualTaxData::SetSharedForm(CTaxData_Form *form, int sharedId)
{
    STRUCT_FORMDATA_ITEM_2004 *entry = entryHolding(m_formList, form);
    if (entry)
        entry->sharedId = sharedId;
    return entry != nullptr;
}

ENUMTYPE_FORM IndividualTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM formId)
{
    return m_pMultiProvsTaxMgr->FindRelatedForm1(formId);
}

void IndividualTaxData::RemoveFormData(CTaxData_Form *form, bool withEntry)
{
    if (!form)
        return;
    if (!withEntry) {
        freeFormObject(form, false);
        return;
    }
    CTaxData_Form *const pair[2] = {form, _FindExtraFormToBeRemoved(form)};
    for (CTaxData_Form *member : pair) {
        if (!member)
            continue;
        auto it = std::find_if(m_formList.begin(), m_formList.end(), [&](auto *entry) {
            return entry->data == member;
        });
        if (it == m_formList.end())
            continue;
        STRUCT_FORMDATA_ITEM_2004 *entry = *it;
        eraseFormEntry(it);
        freeFormObject(member, true);
        delete entry;
    }
}

ENUMTYPE_FORM IndividualTaxData::provincialSchedule2() const
{
    // Provincial Schedule 2 by jurisdiction code 1..13; 0 where there is none (Quebec).
    static const ENUMTYPE_FORM s2[14] = {Form::None,
        Form::AB_S2,
        Form::BC_S2,
        Form::MB_S2,
        Form::NB_S2,
        Form::NL_S2,
        Form::NS_S2,
        Form::NT_S2,
        Form::NU_S2,
        Form::ON_S2,
        Form::PE_S2,
        Form::None,
        Form::SK_S2,
        Form::YT_S2};
    return m_nProvince >= Province::First && m_nProvince <= Province::Last ? s2[m_nProvince]
                                                                           : Form::None;
}

void IndividualTaxData::GetS2FormData()
{
    GetFormData(Form::SCH2, true);
    if (const ENUMTYPE_FORM provincial = provincialSchedule2())
        GetFormData(provincial, true);
}

void IndividualTaxData::GetS11FormData()
{
    static const ENUMTYPE_FORM s11[14] = {Form::None,
        Form::AB_S11,
        Form::BC_S11,
        Form::MB_S11,
        Form::NB_S11,
        Form::NL_S11,
        Form::NS_S11,
        Form::NT_S11,
        Form::NU_S11,
        Form::ON_S11,
        Form::PE_S11,
        Form::None,
        Form::SK_S11,
        Form::YT_S11};
    GetFormData(Form::SCH11, true);
    if (m_nProvince >= Province::First && m_nProvince <= Province::Last && s11[m_nProvince])
        GetFormData(s11[m_nProvince], true);
}

STRUCT_SLIPDATA_ITEM_2004 *IndividualTaxData::NewSlipData(
    ENUMTYPE_SLIP slipId, int uniqueId, int sharedId)
{
    CTaxData_Form *slip = AllocSlipData(slipId);
    if (!slip)
        return nullptr;
    slip->setObjectKind(CTaxData_Form::KindSlip);
    auto *entry = new STRUCT_SLIPDATA_ITEM_2004;
    entry->type = slipId;
    entry->uniqueId = uniqueId > 0 ? uniqueId : GetNextUniqueID();
    entry->sharedId = sharedId;
    entry->data = slip;
    m_slipList.push_back(entry);
    return entry;
}

CTaxData_Form *IndividualTaxData::GetSlipData(ENUMTYPE_SLIP slipId, int uniqueId, bool create)
{
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (entry->type == slipId && entry->uniqueId == uniqueId)
            return entry->data;
    }
    if (!create)
        return nullptr;
    STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(slipId, uniqueId, 0);
    return entry ? entry->data : nullptr;
}

int IndividualTaxData::GetCountOfSlip(ENUMTYPE_SLIP slipId)
{
    return int(std::count_if(
        m_slipList.begin(), m_slipList.end(), [&](auto *entry) { return entry->type == slipId; }));
}

int IndividualTaxData::GetSlipID(CTaxData_Form *slip)
{
    const STRUCT_SLIPDATA_ITEM_2004 *entry = entryHolding(m_slipList, slip);
    return entry ? entry->uniqueId : 0;
}

int IndividualTaxData::GetSharedSlipID(CTaxData_Form *slip)
{
    const STRUCT_SLIPDATA_ITEM_2004 *entry = entryHolding(m_slipList, slip);
    return entry ? entry->sharedId : 0;
}

bool IndividualTaxData::SetSharedSlip(CTaxData_Form *slip, int sharedId)
{
    STRUCT_SLIPDATA_ITEM_2004 *entry = entryHolding(m_slipList, slip);
    if (entry)
        entry->sharedId = sharedId;
    return entry != nullptr;
}

bool IndividualTaxData::HasSharedComponent()
{
    return std::any_of(m_slipList.begin(), m_slipList.end(), [](auto *entry) {
        return entry->data && entry->data->IsShared();
    });
}

void IndividualTaxData::RemoveSlipData(CTaxData_Form *slip)
{
    auto it = std::find_if(
        m_slipList.begin(), m_slipList.end(), [&](auto *entry) { return entry->data == slip; });
    if (it == m_slipList.end())
        return;
    STRUCT_SLIPDATA_ITEM_2004 *entry = *it;
    tellEntryRemoved(entry);
    m_slipList.erase(it);
    delete entry->data;
    delete entry;
}

TaxData_TaxNote *IndividualTaxData::AllocNoteData()
{
    auto *note = new TaxData_TaxNote;
    note->setObjectKind(CTaxData_Form::KindNote);
    return note;
}

STRUCT_NOTEDATA_ITEM_2004 *IndividualTaxData::NewNoteData(int noteId)
{
    auto *entry = new STRUCT_NOTEDATA_ITEM_2004;
    entry->noteId = noteId;
    entry->data = AllocNoteData();
    m_noteList.push_back(entry);
    return entry;
}

void IndividualTaxData::RemoveNoteData(CTaxData_Form *note)
{
    auto it = std::find_if(m_noteList.begin(), m_noteList.end(), [&](auto *entry) {
        return static_cast<CTaxData_Form *>(entry->data) == note;
    });
    if (it == m_noteList.end())
        return;
    STRUCT_NOTEDATA_ITEM_2004 *entry = *it;
    tellEntryRemoved(entry);
    m_noteList.erase(it);
    delete entry->data;
    delete entry;
}

CTaxData_Form *IndividualTaxData::GetWizData(ENUMTYPE_TAXWIZARD wizardId, bool create)
{
    for (STRUCT_WIZDATA_ITEM_2004 *entry : m_wizList) {
        if (entry->type == wizardId)
            return entry->data;
    }
    if (!create)
        return nullptr;
    STRUCT_WIZDATA_ITEM_2004 *entry = NewWizData(wizardId);
    return entry ? entry->data : nullptr;
}

void IndividualTaxData::EnumTaxForms(CEnumTaxFormObj *visitor, void *context)
{
    visitor->begin(context);
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (!visitor->doWork(entry, context))
            break;
    }
    visitor->end(context);
}

void IndividualTaxData::EnumTaxSlips(CEnumTaxSlipObj *visitor, void *context)
{
    visitor->begin(context);
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (!visitor->doWork(entry, context))
            break;
    }
    visitor->end(context);
}

void IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj *visitor, void *context)
{
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList) {
        if (!visitor->doWork(entry, context))
            break;
    }
}

void IndividualTaxData::EnumTaxWizards(CEnumTaxWizardObj *visitor, void *context)
{
    for (STRUCT_WIZDATA_ITEM_2004 *entry : m_wizList)
        visitor->doWork(entry, context);
}

void IndividualTaxData::setReturnPassword(const CString &password)
{
    m_strReturnPassword = ReturnPassword::toStoredForm(password);
}
