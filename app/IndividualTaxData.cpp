#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CFloatField.h"
#include "CMessageHandler.h"
#include "CMultiProvsTaxMgr.h"
#include "CPostCodeInfo.h"
#include "CPreparerSettings.h"
#include "CSlipData_T4.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "CTaxData_Form.h"
#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_Schedule_3.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "CYesNoContinueDlg.h"
#include "CalculateCCB2016.h"
#include "CalculateGSTCredit.h"
#include "DataAFR.h"
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MyDataStream.h"
#include "PrintGenProvManagers.h"
#include "ReturnPassword.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TDDTaxDataOnePerson.h"
#include "TabWndApp.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1B.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T626_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_UnusedForm.h"
#include "TaxData_Wizard_General.h"
#include "TaxSlip.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT5008.h"
#include "Validators.h"
#include "WorkersBenefitIncome.h"
#include "_MedExpInfoStruct.h"
#include "_OneDepMedExpInfoStruct.h"
#include "_OneDependantInfoStru.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"
#include "makeValidFilename.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <memory>
#include <set>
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

// Sane ceilings for what a record may announce; the bytes left bound them further.
constexpr qint32 kMaxFormRecords = 10000;
constexpr qint32 kMaxSlipRecords = 10000;
constexpr qint32 kMaxNoteRecords = 10000;
constexpr qint32 kMaxUniqueId = 0x3fffffff;
constexpr int kMarkerSize = 8;
constexpr signed char kMarkerByte = 'b';

// The most records of at least minBytes each that the rest of the stream can hold.
qint32 maxRecords(MyDataStream &ar, int minBytes, qint32 ceiling)
{
    const qint64 remaining = ar.bytesRemaining();
    if (remaining < 0)
        return ceiling;
    return qint32(std::min<qint64>(ceiling, remaining / minBytes));
}

// Skips count bytes, never past the end of the stream.
bool skipBytes(MyDataStream &ar, qint64 count)
{
    const qint64 remaining = ar.bytesRemaining();
    if (count < 0 || (remaining >= 0 && count > remaining)) {
        ar.setStatus(MyDataStream::ReadCorruptData);
        return false;
    }
    char buffer[4096];
    while (count > 0 && ar.ok()) {
        const int chunk = int(std::min<qint64>(count, sizeof buffer));
        if (ar.Read(buffer, chunk) != chunk)
            return false;
        count -= chunk;
    }
    return ar.ok();
}

void writeMarker(MyDataStream &ar)
{
    for (int i = 0; i < kMarkerSize; ++i)
        ar << kMarkerByte;
}

// The marker bytes are not compared with anything.
void readMarker(MyDataStream &ar)
{
    signed char byte = 0;
    for (int i = 0; i < kMarkerSize; ++i)
        ar >> byte;
}

void showFileMessage(const char *text)
{
    CMessageHandler::current()->information(
        nullptr, QStringLiteral("Quillora 2020"), QString::fromUtf8(text));
}

// The province whose list Province_Forms_Info holds for a jurisdiction, or null.
const STRUCT_PROVINCE_FORMS_INFO *provinceForms(ENUMTYPE_PROVINCE province)
{
    if (province < 1 || province > 13)
        return nullptr;
    return &Province_Forms_Info[province];
}

} // namespace

IndividualTaxData::IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *depInfo)
    : m_pMultiProvsTaxMgr(new CMultiProvsTaxMgr(mode, depInfo))
    , m_nVersion(66080)
    , m_nTaxYear(2023)
    , m_pDepInfo(depInfo)
{ }

IndividualTaxData::~IndividualTaxData()
{
    FreeData();
    delete m_pMultiProvsTaxMgr;
}

const char *IndividualTaxData::passText()
{
    return "QLR23FMT2023V01";
}

void IndividualTaxData::freeFormObject(CTaxData_Form *form, bool withEntry)
{
    if (form && !m_pMultiProvsTaxMgr->FreeFormData(form, withEntry))
        delete form;
}

void IndividualTaxData::freeWizEntry(STRUCT_WIZDATA_ITEM_2004 *entry)
{
    // The provincial interview data belongs to the manager that made it.
    if (entry->type == TaxWizard::Provincial)
        m_pMultiProvsTaxMgr->FreeWizardData();
    else
        delete entry->data;
    delete entry;
}

void IndividualTaxData::FreeData()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        freeFormObject(entry->data, true);
        delete entry;
    }
    m_formList.clear();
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
    m_pMultiProvsTaxMgr->setMainProvince(m_nProvince);
    m_pMultiProvsTaxMgr->getProvMgr(m_nProvince, true);

    for (STRUCT_FORMDATA_ITEM_2004 *src : other.m_formList) {
        // A provincial form of another jurisdiction still has to be copied.
        STRUCT_FORMDATA_ITEM_2004 *entry
            = makeFormEntry(src->type, src->uniqueId, true, src->sharedId, true, true);
        if (entry && src->data)
            *entry->data = *src->data;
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
    auto otherForm = other.m_formList.begin();
    for (STRUCT_FORMDATA_ITEM_2004 *own : m_formList) {
        STRUCT_FORMDATA_ITEM_2004 *src = *otherForm++;
        if (own->type != src->type)
            return false;
        *own->data = *src->data;
    }
    auto otherSlip = other.m_slipList.begin();
    for (STRUCT_SLIPDATA_ITEM_2004 *own : m_slipList) {
        STRUCT_SLIPDATA_ITEM_2004 *src = *otherSlip++;
        if (own->type != src->type)
            return false;
        *own->data = *src->data;
    }
    auto otherNote = other.m_noteList.begin();
    for (STRUCT_NOTEDATA_ITEM_2004 *own : m_noteList) {
        CTaxData_Form &target = *own->data;
        target = *(*otherNote++)->data;
    }
    return true;
}

bool IndividualTaxData::operator==(IndividualTaxData &other)
{
    if (m_formList.size() != other.m_formList.size() || m_slipList.size() != other.m_slipList.size()
        || m_noteList.size() != other.m_noteList.size())
        return false;
    for (STRUCT_FORMDATA_ITEM_2004 *theirs : other.m_formList) {
        const bool byId = IsMultipleForm(theirs->type);
        auto own = std::find_if(m_formList.begin(), m_formList.end(), [&](auto *entry) {
            return entry->type == theirs->type && (!byId || entry->uniqueId == theirs->uniqueId);
        });
        if (own == m_formList.end() || theirs->data->operator!=(*(*own)->data))
            return false;
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *theirs : other.m_slipList) {
        auto own = std::find_if(m_slipList.begin(), m_slipList.end(), [&](auto *entry) {
            return entry->type == theirs->type && entry->uniqueId == theirs->uniqueId;
        });
        if (own == m_slipList.end() || theirs->data->operator!=(*(*own)->data))
            return false;
    }
    for (STRUCT_NOTEDATA_ITEM_2004 *theirs : other.m_noteList) {
        auto own = std::find_if(m_noteList.begin(), m_noteList.end(), [&](auto *entry) {
            return entry->noteId == theirs->noteId;
        });
        CTaxData_Form *theirNote = theirs->data;
        if (own == m_noteList.end() || theirNote->operator!=(*(*own)->data))
            return false;
    }
    return true;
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
        if (province == 0 || province == keep) {
            ++it;
            continue;
        }
        if (const STRUCT_FORM_INFO *info = getFormInfo(entry->type))
            removed << QString::fromUtf8(info->name);
        freeFormObject(entry->data, true);
        delete entry;
        it = m_formList.erase(it);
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
        entry->data->Serialize(66080, passText(), out);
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
        k.entry->data->Serialize(66080, passText(), in);
    }
    // An entry whose object could not be made again is dropped rather than left empty.
    for (auto it = m_formList.begin(); it != m_formList.end();) {
        if ((*it)->data) {
            ++it;
            continue;
        }
        delete *it;
        it = m_formList.erase(it);
    }
    createNeededProvincialForms(newProvince);
    if (hadProvincialWizard)
        NewWizData(TaxWizard::Provincial);
}

bool IndividualTaxData::_isNonResidentReturn()
{
    return m_nProvince > 13;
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
    entry->data = form;
    if (addToList)
        m_formList.push_back(entry);
    if (init)
        InitNewFormData(form);
    return entry;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::NewFormDataItem(
    ENUMTYPE_FORM formId, int uniqueId, bool addToList, int sharedId, bool init)
{
    return makeFormEntry(formId, uniqueId, addToList, sharedId, init, false);
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::GetFormDataItem(ENUMTYPE_FORM formId, bool create)
{
    int count = 0;
    STRUCT_FORMDATA_ITEM_2004 *last = nullptr;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == formId) {
            ++count;
            last = entry;
        }
    }
    if (count == 1)
        return last;
    if (count > 1 || !create)
        return nullptr;
    return NewFormDataItem(formId, GetNextUniqueID(), true, 0, true);
}

CTaxData_Form *IndividualTaxData::GetFormData(ENUMTYPE_FORM formId, bool create)
{
    STRUCT_FORMDATA_ITEM_2004 *entry = GetFormDataItem(formId, create);
    return entry ? entry->data : nullptr;
}

CTaxData_Form *IndividualTaxData::GetFormData(ENUMTYPE_FORM formId, int uniqueId)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == formId && entry->uniqueId == uniqueId)
            return entry->data;
    }
    return nullptr;
}

void IndividualTaxData::GetFormDataList(
    ENUMTYPE_FORM formId, std::list<STRUCT_FORMDATA_ITEM_2004 *> &entries)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == formId)
            entries.push_back(entry);
    }
}

int IndividualTaxData::PrepareT2209List(std::list<TaxData_T2209_2036 *> &forms)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type != 35)
            continue;
        if (auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(entry->data))
            forms.push_back(t2209);
    }
    return 0;
}

bool IndividualTaxData::HasForm(ENUMTYPE_FORM formId)
{
    return std::any_of(
        m_formList.begin(), m_formList.end(), [&](auto *entry) { return entry->type == formId; });
}

int IndividualTaxData::GetCountOfForm(ENUMTYPE_FORM formId)
{
    if (formId == 0)
        return int(m_formList.size());
    return int(std::count_if(
        m_formList.begin(), m_formList.end(), [&](auto *entry) { return entry->type == formId; }));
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
        m_formList.erase(it);
        freeFormObject(member, true);
        delete entry;
    }
}

void IndividualTaxData::GetS2FormData()
{
    // Provincial Schedule 2 by jurisdiction code 1..13; 0 where there is none (Quebec).
    static const ENUMTYPE_FORM s2[14] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
    GetFormData(3, true);
    if (m_nProvince >= 1 && m_nProvince <= 13 && s2[m_nProvince])
        GetFormData(s2[m_nProvince], true);
}

void IndividualTaxData::GetS11FormData()
{
    static const ENUMTYPE_FORM s11[14] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
    GetFormData(11, true);
    if (m_nProvince >= 1 && m_nProvince <= 13 && s11[m_nProvince])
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

// ---- Factories ----

CTaxData_Form *IndividualTaxData::AllocFedFormData(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case 1:
        return new TaxData_T1New();
    case 2:
        return new TaxData_UnusedForm();
    case 3:
        return new TaxData_Sch2();
    case 4:
        return new CTaxData_Schedule_3();
    case 5:
        return new TaxData_Sch4();
    case 6:
        return new TaxData_Sch5();
    case 7:
        return new TaxData_Sch7();
    case 8:
        return new TaxData_Sch8();
    case 9:
        return new TaxData_Sch9();
    case 11:
        return new TaxData_Sch11();
    case 12:
        return new TaxData_T776New();
    case 13:
        return new TaxData_T778New();
    case 14:
        return new TaxData_T929New();
    case 15:
        return new TaxData_T1163New();
    case 17:
        return new TaxData_T1172New();
    case 18:
        return new TaxData_T1212New();
    case 20:
        return new TaxData_T2038New();
    case 21:
        return new TaxData_T2042New();
    case 23:
        return new TaxData_T2204_New();
    case 28:
        return new CTaxData_GST370();
    case 29:
        return new TaxData_T1206New();
    case 30:
        return new TaxData_T626_New();
    case 31:
        return new TaxData_T691New();
    case 32:
        return new TaxData_T936New();
    case 35:
        return new TaxData_T2209_2036();
    case 37:
        return new TaxData_T2017New();
    case 38:
        return new CTaxData_T5013();
    case 39:
        return new TaxData_T1ANew();
    case 40:
        return new TaxData_T657New();
    case 49:
        return new CTaxData_T2222();
    case 51:
        return new TaxData_T2121New();
    case 52:
        return new CTaxData_T1DD();
    case 53:
        return new CTaxData_RC71();
    case 55:
        return new TaxData_T5004();
    case 57:
        return new TaxData_CPT20_New();
    case 59:
        return new TaxData_T777New();
    case 89:
        return new CTaxData_T1219();
    case 92:
        return new TaxData_TL2_New();
    case 93:
        return new TaxData_T1KSNew();
    case 96:
        return new TaxData_T183New();
    case 97:
        return new CTaxData_T1153();
    case 101:
        return new TaxData_T1135New();
    case 102:
        return new TaxData_T1MNew();
    case 103:
        return new CTaxData_T1223();
    case 105:
        return new TaxData_T746New();
    case 107:
        return new CTaxData_T1229();
    case 113:
        return new TaxData_T1170();
    case 116:
        return new CTaxData_T1ADJ();
    case 117:
        return new TaxData_T1013New();
    case 118:
        return new TaxData_T1032_New();
    case 119:
        return new TaxData_Sch6();
    case 124:
        return new CTaxData_T2205();
    case 125:
        return new TaxData_T2125_New(formId);
    case 131:
        return new TaxData_T2125_New(formId);
    case 133:
        return new TaxData_Sch12_MultigHomeReno();
    case 136:
        return new TaxData_RC267New();
    case 137:
        return new TaxData_RC268New();
    case 138:
        return new TaxData_RC269();
    case 139:
        return new TaxData_Sch13();
    case 145:
        return new TaxData_RC359();
    case 147:
        return new TaxData_T2091(formId);
    case 148:
        return new TaxData_RC381();
    case 149:
        return new TaxData_RC383();
    case 150:
        return new TaxData_Sch8_14();
    case 151:
        return new TaxData_UnusedForm();
    case 156:
        return new TaxData_T2203();
    case 157:
        return new TaxData_Sch12_2016();
    case 159:
        return new TaxData_T1KSNew();
    case 160:
        return new TaxData_T2091(formId);
    case 161:
        return new TaxData_T1159();
    case 165:
        return new TaxData_T1KSNew();
    case 166:
        return new TaxData_UnusedForm();
    case 167:
        return new TaxData_SchA_B();
    case 168:
        return new TaxData_SchC();
    case 171:
        return new TaxData_T90();
    case 173:
        return new TaxData_T224();
    case 174:
        return new TaxData_T225();
    case 179:
        return new TaxData_T777Covid19();
    case 181:
        return new TaxData_T185();
    case 184:
        return new TaxData_RC59_e();
    case 185:
        return new TaxData_RC59X_e();
    case 186:
        return new TaxData_T1044();
    case 193:
        return new TaxData_T2043();
    case 198:
        return new TaxData_T1B();
    case 199:
        return new TaxData_T2039();
    case 205:
        return new TaxData_Sch15();
    case 207:
        return new TaxData_T1248SchD();
    default:
        return nullptr;
    }
}

CTaxData_Form *IndividualTaxData::AllocSlipData(ENUMTYPE_SLIP slipId)
{
    switch (slipId) {
    case 1:
        return new CSlipData_T4();
    case 2:
        return new TaxData_Slip_T4A();
    case 3:
        return new TaxData_Slip_T4AP();
    case 4:
        return new TaxData_Slip_T4RSP();
    case 5:
        return new TaxData_Slip_T4E();
    case 6:
        return new CSlipData_T4AOAS();
    case 7:
        return new TaxData_Slip_T4RIF();
    case 8:
        return new TaxData_Slip_T5();
    case 9:
        return new TaxData_Slip_T3();
    case 10:
        return new CSlipData_T5003();
    case 11:
        return new CSlipData_T5007();
    case 13:
        return new TaxData_Slip_T5013();
    case 14:
        return new TaxData_Slip_T4PS();
    case 15:
        return new TaxData_Slip_T4ARCA();
    case 16:
        return new TaxData_Slip_T5006();
    case 17:
        return new TaxData_Slip_RC62();
    case 18:
        return new TaxData_Slip_RC210();
    case 21:
        return new TaxData_Slip_MBShelterAssist();
    case 22:
        return new TaxData_Slip_PRPP();
    case 23:
        return new TaxData_Slip_T1204();
    case 24:
        return new TaxData_Slip_NR4();
    case 25:
        return new TaxData_Slip_T2202();
    case 26:
        return new TaxData_Slip_T4FHSA();
    default:
        return nullptr;
    }
}

STRUCT_WIZDATA_ITEM_2004 *IndividualTaxData::NewWizData(ENUMTYPE_TAXWIZARD wizardId)
{
    CTaxData_Form *data = nullptr;
    switch (wizardId) {
    case 1:
        data = new TaxData_Wizard_General();
        break;
    case 2:
        data = new TaxData_LastYearAmounts();
        break;
    case 3:
        data = new CWizData_Dependant();
        break;
    case 4:
        data = new CWizData_MedExp();
        break;
    case 5:
        data = new TaxData_RRSPContrib();
        break;
    case TaxWizard::Provincial:
        data = m_pMultiProvsTaxMgr->NewWizardData();
        break;
    default:
        break;
    }
    if (!data)
        return nullptr;
    data->setCoupledReturn(m_bCoupled);
    data->setObjectKind(CTaxData_Form::KindInterview);
    auto *entry = new STRUCT_WIZDATA_ITEM_2004;
    entry->type = wizardId;
    entry->data = data;
    m_wizList.push_back(entry);
    return entry;
}

// ---- The person's record of the return file ----

int IndividualTaxData::serialize(unsigned char purpose, MyDataStream &ar)
{
    return ar.IsStoring() ? writeRecord(ar) : readRecord(purpose, ar);
}

bool IndividualTaxData::isDataTypeSerializationSkipped(ENUMTYPE_FORM formId)
{
    // 100 (T79), 120 (T1005) and 134 (T1317) are live forms of this edition and are kept.
    switch (formId) {
    case 8:
    case 114:
    case 115:
    case 141:
        return true;
    case 19:
    case 22:
    case 33:
        return m_nTaxYear > 2007;
    default:
        return IsFormExpired(formId, 0);
    }
}

void IndividualTaxData::AdjustT1KSToFrontPage()
{
    auto it = std::find_if(
        m_formList.begin(), m_formList.end(), [](auto *entry) { return entry->type == 93; });
    if (it == m_formList.end() || it == m_formList.begin())
        return;
    STRUCT_FORMDATA_ITEM_2004 *entry = *it;
    m_formList.erase(it);
    m_formList.push_front(entry);
}

int IndividualTaxData::writeRecord(MyDataStream &ar)
{
    AdjustT1KSToFrontPage();
    m_nVersion = 66080;
    m_nTaxYear = 2023;
    ar << qint32(m_nVersion) << qint32(m_nTaxYear) << qint32(0) << qint32(m_nPrintMark);

    m_reservedArea.SetString(1, ReturnPassword::toStoredForm(m_strReturnPassword));
    m_reservedArea.SetString(2, passText());
    m_reservedArea.writeToArchive(ar);

    ar << qint32(m_nNextUniqueID) << qint32(m_nProvince);
    ar << qint32(m_formList.size());
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        ar << qint32(entry->type) << qint32(entry->uniqueId) << qint32(entry->sharedId);
        if (entry->data->Serialize(m_nVersion, passText(), ar) != 0)
            return SerializeDamaged;
    }
    ar << qint32(m_slipList.size());
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        ar << qint32(entry->type) << qint32(entry->uniqueId) << qint32(entry->sharedId);
        if (entry->data->Serialize(m_nVersion, passText(), ar) != 0)
            return SerializeDamaged;
    }
    ar << qint32(m_noteList.size());
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList) {
        ar << qint32(1) << qint32(entry->noteId);
        if (entry->data->Serialize(m_nVersion, passText(), ar) != 0)
            return SerializeDamaged;
    }
    writeMarker(ar);
    WriteBarcode(true, ar);
    writeMarker(ar);
    return ar.ok() ? int(m_nVersion) : SerializeDamaged;
}

int IndividualTaxData::readRecord(unsigned char purpose, MyDataStream &ar)
{
    // A record replaces whatever the person held.
    FreeData();

    qint32 version = 0;
    qint32 year = 0;
    ar >> version >> year;
    if (!ar.ok())
        return SerializeDamaged;
    if ((quint32(version) >> 16) != 1) {
        showFileMessage("The file being opened may be damaged, please verify the data after "
                        "opening.");
        return SerializeDamaged;
    }
    if (version > 66080) {
        showFileMessage("The tax return file is prepared by a much later version of Quillora. "
                        "Please use the right version of Quillora to open the tax return file.");
        return SerializeLaterVersion;
    }
    const unsigned v = unsigned(version);
    m_nVersion = v;
    m_nTaxYear = year;

    qint32 value = 0;
    if (v > 65988)
        ar >> value;
    m_nPrintMark = -100;
    if (v > 65865) {
        ar >> value;
        m_nPrintMark = value;
    }
    if (!ar.ok() || !m_reservedArea.readFromArchive(ar))
        return SerializeDamaged;
    m_strReturnPassword = v > 66033 ? m_reservedArea.GetString(1) : CString();
    const CString recordPassText = m_reservedArea.GetString(2);

    qint32 nextUniqueId = 0;
    qint32 province = 0;
    ar >> nextUniqueId >> province;
    if (!ar.ok() || nextUniqueId < 0 || nextUniqueId > kMaxUniqueId || province < 0
        || province >= Province::Count)
        return SerializeDamaged;
    m_nNextUniqueID = nextUniqueId;
    m_nProvince = province;
    m_pMultiProvsTaxMgr->setMainProvince(m_nProvince);
    m_pMultiProvsTaxMgr->getProvMgr(m_nProvince, true);

    // Each record needs its id and its own length at least; ids come too from 65856 on.
    const bool withIds = v > 65855;
    qint32 count = 0;
    if (!ar.readCount(count, maxRecords(ar, withIds ? 16 : 8, kMaxFormRecords)))
        return SerializeDamaged;
    bool seenT1KS = false;
    for (qint32 i = 0; i < count; ++i) {
        const int result = readFormRecord(v, recordPassText, seenT1KS, ar);
        if (result != 0)
            return result;
    }

    const bool slipSharedIds = v > 65856;
    if (!ar.readCount(count, maxRecords(ar, slipSharedIds ? 16 : 12, kMaxSlipRecords)))
        return SerializeDamaged;
    for (qint32 i = 0; i < count; ++i) {
        qint32 slipId = 0;
        qint32 uniqueId = 0;
        qint32 sharedId = 0;
        ar >> slipId >> uniqueId;
        if (slipSharedIds)
            ar >> sharedId;
        if (!ar.ok() || uniqueId > kMaxUniqueId)
            return SerializeDamaged;
        STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(slipId, uniqueId, sharedId);
        if (!entry)
            return SerializeUnknownSlip;
        if (entry->data->Serialize(v, recordPassText, ar) != 0)
            return SerializeDamaged;
    }

    if (v > 65715) {
        if (!ar.readCount(count, maxRecords(ar, 12, kMaxNoteRecords)))
            return SerializeDamaged;
        for (qint32 i = 0; i < count; ++i) {
            qint32 kind = 0;
            qint32 noteId = 0;
            ar >> kind >> noteId;
            if (!ar.ok())
                return SerializeDamaged;
            STRUCT_NOTEDATA_ITEM_2004 *entry = NewNoteData(noteId);
            if (!entry || !entry->data)
                return SerializeBadNote;
            if (entry->data->Serialize(v, recordPassText, ar) != 0)
                return SerializeDamaged;
        }
    }

    if (v > 65776) {
        readMarker(ar);
        ReadBarcode(ar);
        readMarker(ar);
    }
    if (!ar.ok())
        return SerializeDamaged;

    DoSthAfterReading(purpose);
    return int(v);
}

int IndividualTaxData::readFormRecord(
    unsigned version, const CString &recordPassText, bool &seenT1KS, MyDataStream &ar)
{
    qint32 formId = 0;
    qint32 uniqueId = 0;
    qint32 sharedId = 0;
    ar >> formId;
    if (version > 65855)
        ar >> uniqueId >> sharedId;
    if (!ar.ok() || uniqueId > kMaxUniqueId)
        return SerializeDamaged;
    if (version <= 65855) {
        uniqueId = GetNextUniqueID();
        sharedId = 0;
    }

    // Discarded records are still parsed by an object of their id, to stay in step.
    const bool discard = isDataTypeSerializationSkipped(formId) || (formId == 93 && seenT1KS);
    if (formId == 93)
        seenT1KS = true;
    STRUCT_FORMDATA_ITEM_2004 *detached = nullptr;
    CTaxData_Form *form = nullptr;
    if (discard) {
        detached = makeFormEntry(formId, uniqueId, false, sharedId, false, false);
        form = detached ? detached->data : nullptr;
    } else {
        STRUCT_FORMDATA_ITEM_2004 *existing = nullptr;
        if (!IsMultipleForm(formId)) {
            auto it = std::find_if(m_formList.begin(), m_formList.end(), [&](auto *entry) {
                return entry->type == formId;
            });
            if (it != m_formList.end())
                existing = *it;
        }
        if (!existing)
            existing = makeFormEntry(formId, uniqueId, true, sharedId, false, true);
        form = existing ? existing->data : nullptr;
    }
    if (!form) {
        if (!discard)
            return SerializeUnknownForm;
        // A retired form has no class any more; its record is length-prefixed, so it is passed
        // over whole instead of failing the file.
        QByteArray record;
        return ar.readBytes(record) ? 0 : SerializeDamaged;
    }

    const int result = form->Serialize(version, recordPassText, ar);
    if (result == 0 && formId == 102) {
        if (auto *unused = dynamic_cast<CFloatField *>(form->FindField("fld_unused_amt")))
            m_dCarriedMovingAmount = unused->value;
    }
    if (detached) {
        freeFormObject(form, false);
        delete detached;
    }
    return result == 0 ? 0 : SerializeDamaged;
}

// A minimal block until the barcode writer lands: the not-eligible form, a single 0.
void IndividualTaxData::WriteBarcode(bool, MyDataStream &ar)
{
    ar << qint32(0);
}

// Passes over the block without keeping any of it, never beyond the bytes that are there.
void IndividualTaxData::ReadBarcode(MyDataStream &ar)
{
    qint32 length = 0;
    ar >> length;
    if (!ar.ok() || length <= 0 || !skipBytes(ar, length))
        return;
    qint32 count = 0;
    ar >> count;
    if (!ar.ok() || count <= 0)
        return;
    if (m_nVersion >= 66064) {
        if (count > maxRecords(ar, 4, count)) {
            ar.setStatus(MyDataStream::ReadCorruptData);
            return;
        }
        for (qint32 i = 0; i < count && ar.ok(); ++i) {
            ar >> length;
            if (ar.ok() && length > 0)
                skipBytes(ar, length);
        }
        return;
    }
    // Older blocks are not framed record by record: find the closing marker instead.
    QIODevice *device = ar.device();
    if (!device)
        return;
    const QByteArray ahead = device->peek(3100);
    const int n = ahead.size();
    if (n < 9)
        return;
    const QByteArray marker(kMarkerSize, char(kMarkerByte));
    for (int k = 0; k <= n - 9; ++k) {
        if (ahead.mid(k, kMarkerSize) == marker) {
            skipBytes(ar, k);
            return;
        }
    }
}

// The person's form life cycle (new return, needed forms, filling new forms, related forms) and
// the queries the rest of the program asks a person's return.

namespace {

constexpr ENUMTYPE_PROVINCE section216 = 15;

// Amounts closer than this are the same amount.
constexpr double moneyEpsilon = 0.009;

bool isBelow(double amount, double limit)
{
    return limit - amount >= moneyEpsilon;
}

bool isAtMost(double amount, double limit)
{
    return !isBelow(limit, amount);
}

TaxData_T1New *t1Of(IndividualTaxData &person)
{
    return dynamic_cast<TaxData_T1New *>(person.GetFormData(1, false));
}

TaxData_T1159 *t1159Of(IndividualTaxData &person)
{
    return dynamic_cast<TaxData_T1159 *>(person.GetFormData(161, false));
}

template <class Form>
Form *formOf(IndividualTaxData &person, ENUMTYPE_FORM formId, bool create = false)
{
    return dynamic_cast<Form *>(person.GetFormData(formId, create));
}

// The month the person's contributions stop: the month of death in the tax year, else December.
int lastContributionMonth(const TaxData_T1New &t1)
{
    if (t1.fld_DOD.value.isValid() && t1.fld_DOD.value.year() == 2023)
        return t1.fld_DOD.value.month();
    return 12;
}

CString fullName(const CString &first, const CString &last)
{
    return first + " " + last;
}

} // namespace

// Form life cycle

void IndividualTaxData::NewData(ENUMTYPE_PROVINCE province,
    const CString &firstName,
    const CString &lastName,
    const CString &sin,
    QDate dateOfBirth,
    ENUMTYPE_MARITAL_STATUS status,
    const CString &spouseFirstName,
    const CString &spouseLastName,
    const CString &spouseSin,
    QDate spouseDateOfBirth)
{
    m_nProvince = province;
    m_nVersion = 66080;
    m_bCoupled = false;
    m_pMultiProvsTaxMgr->setMainProvince(province);
    m_pMultiProvsTaxMgr->getProvMgr(province, true);

    if (province == section216) {
        if (auto *t1159 = formOf<TaxData_T1159>(*this, 161, true)) {
            t1159->fld_FirstName = firstName;
            t1159->fld_LastName = lastName;
            t1159->fld_SinNum = sin;
            t1159->fld_DOB = dateOfBirth;
        }
        return;
    }

    MakeSureSomeFormsExist(2, province);
    TaxData_T1New *t1 = t1Of(*this);
    if (t1) {
        t1->fld_DOB = dateOfBirth;
        t1->fld_LastName = lastName;
        t1->fld_FirstName = firstName;
        if (province >= 0 && province < Global_Provs_Num)
            t1->fld_Province = Global_Provs_Info[province].shortName;
        t1->fld_SinNum = sin;
        t1->fld_nMaritalStatus = status;
        if (status == MaritalStatus::Married || status == MaritalStatus::CommonLaw) {
            t1->fld_SinNumOfSpouse = spouseSin;
            t1->fld_FirstNameOfSpouse = spouseFirstName;
            t1->fld_LastNameOfSpouse = spouseLastName;
            t1->fld_DOBSpouse = spouseDateOfBirth;
        }
    }

    for (int i = 1; i < Global_TaxWizard_Num; ++i)
        GetWizData(Global_TaxWizard_Info[i].wizardId, Global_TaxWizard_Info[i].create != 0);

    SetTaxReturnDefaultValues();
    m_pMultiProvsTaxMgr->SetTaxReturnDefaultValues(t1, formOf<TaxData_Sch5>(*this, 6));
}

void IndividualTaxData::MakeSureSomeFormsExist(unsigned char flags, ENUMTYPE_PROVINCE province)
{
    CTaxData_Form *result = GetFormData(93, true);
    GetFormData(1, true);

    TaxData_T1New *t1 = t1Of(*this);
    if (t1 && t1->fld_ReFile.value && !HasForm(159)) {
        // The re-filed return starts from the result as first filed.
        if (CTaxData_Form *original = GetFormData(159, true); original && result)
            *original = *result;
    }
    if (flags & 1)
        GetFormData(96, true);
    if (IsFormNeeded(156))
        GetFormData(156, true);
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        if (IsFormNeeded(Federal_Forms_Info[i].formId))
            GetFormData(Federal_Forms_Info[i].formId, true);
    }
    if (province >= 0 && province <= 13 && Province_Forms_Info[province].forms) {
        const STRUCT_PROVINCE_FORMS_INFO &list = Province_Forms_Info[province];
        for (int i = 0; i < list.count; ++i) {
            if (IsFormNeeded(list.forms[i].formId))
                GetFormData(list.forms[i].formId, true);
        }
    }
}

void IndividualTaxData::DoSthAfterReading(unsigned char flags)
{
    if (!HasForm(1))
        return;
    MakeSureSomeFormsExist(flags, m_nProvince);
    for (int i = 1; i < Global_TaxWizard_Num; ++i)
        GetWizData(Global_TaxWizard_Info[i].wizardId, Global_TaxWizard_Info[i].create != 0);
}

bool IndividualTaxData::IsFormNeeded(ENUMTYPE_FORM formId)
{
    if (m_nProvince == section216) {
        if (formId == 161)
            return true;
    } else if (m_nProvince <= 13 && formId == 156) {
        return true;
    }
    if (formId == 159) {
        TaxData_T1New *t1 = t1Of(*this);
        if (t1 && t1->fld_ReFile.value)
            return true;
    }
    if (IsFormMandatory(Purpose::Netfile, m_nProvince, formId))
        return true;

    // What the slips call for; this also creates the forms the slips need.
    STRUCT_SLIPDATA_CALCULATION totals;
    std::set<ENUMTYPE_FORM> slipForms;
    PrepareSlipsBeforeCalculate(totals, slipForms);
    if (slipForms.count(formId)) {
        // One foreign tax credit form is made for the slips; more are the user's own.
        return formId != 35 || GetCountOfForm(35) <= 1;
    }
    return false;
}

void IndividualTaxData::InitNewFormData(CTaxData_Form *form)
{
    if (!form)
        return;
    // The T1 itself may be the form being made.
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        t1 = dynamic_cast<TaxData_T1New *>(form);
    if (!t1)
        return;

    const CPreparerSettings &settings = CPreparerSettings::instance();
    const CString firstName = GetFirstName();
    const CString lastName = GetLastName();
    const CString sin = t1->fld_SinNum.value;

    switch (form->formId()) {
    case 1:
        // The preparer's own details reach the T1 through the preparer copy, which is not part
        // of this library yet.
        if (auto *newT1 = dynamic_cast<TaxData_T1New *>(form))
            newT1->fld_490 = 0;
        break;
    case 7:
    case 11:
    case 18:
        // These take the interview answers again once the interview read-back is part of this
        // library; until then they start empty.
        break;
    case 6:
        if (auto *sch5 = dynamic_cast<TaxData_Sch5 *>(form); sch5 && t1->CanClaimSpouse())
            sch5->fld_ws_303_apply = 1;
        break;
    case 12:
        if (auto *t776 = dynamic_cast<TaxData_T776New *>(form)) {
            t776->fld_name = fullName(firstName, lastName);
            t776->fld_SIN = sin;
        }
        break;
    case 15:
        if (auto *t1163 = dynamic_cast<TaxData_T1163New *>(form)) {
            t1163->fld_your_firstname = firstName;
            t1163->fld_your_lastname = lastName;
            t1163->fld_SIN = sin;
        }
        break;
    case 21:
        if (auto *t2042 = dynamic_cast<TaxData_T2042New *>(form)) {
            t2042->fld_name = fullName(firstName, lastName);
            t2042->fld_SIN = sin;
        }
        break;
    case 51:
        if (auto *t2121 = dynamic_cast<TaxData_T2121New *>(form)) {
            t2121->fld_name = fullName(firstName, lastName);
            t2121->fld_SIN = sin;
        }
        break;
    case 53:
        if (auto *rc71 = dynamic_cast<CTaxData_RC71 *>(form)) {
            rc71->fld_DiscounterName = settings.text("BusinessName");
            rc71->fld_DiscounterCode = settings.text("DiscounterCode");
            rc71->fld_DiscounterAddress = settings.text("BusinessAddr") + ", "
                + settings.text("BusinessCity") + ", " + settings.text("BusinessProv") + ", "
                + settings.text("BusinessPostcode");
            rc71->fld_DiscounterPhone = settings.text("BusinessPhone");
        }
        break;
    case 92:
        if (auto *tl2 = dynamic_cast<TaxData_TL2_New *>(form))
            tl2->fld_SIN = sin;
        break;
    case 96:
        if (auto *t183 = dynamic_cast<TaxData_T183New *>(form)) {
            t183->fld_PreparerName = settings.text("BusinessName");
            t183->fld_EFileNum = settings.text("BusinessEFileNum");
            t183->fld_iPreAssessment = settings.number("PreAssessment");
            t183->fld_iPostAssessment = settings.number("PostAssessment");
            t183->fld_ESignedTime = QDateTime();
        }
        break;
    case 97:
        if (auto *t1153 = dynamic_cast<CTaxData_T1153 *>(form)) {
            t1153->fld_busi_name = settings.text("BusinessName");
            t1153->fld_discountercode = settings.text("DiscounterCode");
            t1153->fld_busi_addr = settings.text("BusinessAddr");
            t1153->fld_efilenum = settings.text("BusinessEFileNum");
            t1153->fld_busi_city = settings.text("BusinessCity");
            t1153->fld_busi_prov = settings.text("BusinessProv");
            t1153->fld_busi_postcode = settings.text("BusinessPostcode");
        }
        break;
    case 101:
        if (auto *t1135 = dynamic_cast<TaxData_T1135New *>(form)) {
            CString first;
            CString second;
            GetFirstName(first, second);
            t1135->fld_FirstName = first;
            t1135->fld_SecondName = second;
            t1135->fld_LastName = lastName;
            t1135->fld_SIN = sin;
            t1135->fld_Address = t1->fld_Addr.value;
            t1135->fld_City = t1->fld_LargerCity.value;
            t1135->fld_PostalCode = t1->fld_PostCode.value;
            t1135->fld_Phone = t1->fld_Phone.value;
            t1135->fld_Country = "CAN";
            t1135->fld_TaxYearStart = QDate(2023, 1, 1);
        }
        break;
    case 116:
        if (dynamic_cast<CTaxData_T1ADJ *>(form)) {
            auto *t1adj = formOf<CTaxData_T1ADJ>(*this, 116);
            if (!t1adj)
                t1adj = static_cast<CTaxData_T1ADJ *>(form);
            t1adj->fld_Date = QDateTime::currentDateTime();
        }
        break;
    case 117:
        if (auto *t1013 = dynamic_cast<TaxData_T1013New *>(form)) {
            t1013->fld_Date = QDate::currentDate();
            t1013->fld_Phone = t1->fld_Phone.value;
        }
        break;
    case 119:
        if (auto *sch6 = dynamic_cast<TaxData_Sch6 *>(form))
            sch6->fld_38101 = t1->CanClaimSpouse() ? 0 : 1;
        break;
    case 125:
    case 131:
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(form)) {
            t2125->fld_name = fullName(firstName, lastName);
            t2125->fld_SIN = sin;
            if (form->formId() == 131)
                t2125->fld_IsBusiOrProf = 0;
        }
        break;
    default:
        break;
    }
}

CTaxData_Form *IndividualTaxData::_FindExtraFormToBeRemoved(CTaxData_Form *form)
{
    if (!form)
        return nullptr;
    const ENUMTYPE_FORM related = m_pMultiProvsTaxMgr->FindRelatedForm1(form->formId());
    if (related == 0 || GetCountOfForm(related) != 1)
        return nullptr;
    return GetFormData(related, false);
}

// Personal facts

void IndividualTaxData::GetPersonalBasicInfo(CString &sin,
    CString &firstName,
    CString &middleName,
    CString &lastName,
    CString &email,
    QDate &dateOfBirth,
    double &balance)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return;
    sin = t1->fld_SinNum.value;
    firstName = t1->fld_FirstName.GetTrimedString();
    middleName = t1->fld_MiddleName.GetTrimedString();
    lastName = t1->fld_LastName.GetTrimedString();
    email = t1->fld_TPEmail.GetTrimedString();
    dateOfBirth = t1->fld_DOB.value;
    balance = t1->fld_483.value;
}

CString IndividualTaxData::GetSIN()
{
    if (m_nProvince == section216)
        return CString();
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_SinNum.value : CString();
}

CString IndividualTaxData::GetFirstName()
{
    if (m_nProvince == section216) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 ? t1159->fld_FirstName.value : CString();
    }
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_FirstName.value : CString();
}

CString IndividualTaxData::GetLastName()
{
    if (m_nProvince == section216) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 ? t1159->fld_LastName.value : CString();
    }
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_LastName.value : CString();
}

void IndividualTaxData::GetFirstName(CString &firstPart, CString &secondPart)
{
    TaxData_T1New *t1 = t1Of(*this);
    const QString name = t1 ? t1->fld_FirstName.GetTrimedString().toQString() : QString();
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) {
        firstPart = name;
        secondPart.Empty();
        return;
    }
    firstPart = name.left(blank).trimmed();
    secondPart = name.mid(blank + 1);
}

QDate IndividualTaxData::GetDOB()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_DOB.value : QDate();
}

CString IndividualTaxData::GetSpouseSIN()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_SinNumOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseFirstName()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_FirstNameOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseLastName()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_LastNameOfSpouse.value : CString();
}

QDate IndividualTaxData::GetSpouseDOB()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_DOBSpouse.value : QDate();
}

ENUMTYPE_MARITAL_STATUS IndividualTaxData::GetMaritalStatus()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 ? t1->fld_nMaritalStatus.value : MaritalStatus::NotAnswered;
}

void IndividualTaxData::SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status)
{
    if (TaxData_T1New *t1 = t1Of(*this))
        t1->fld_nMaritalStatus = status;
}

bool IndividualTaxData::IsDisabled()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 && t1->fld_ws_31600.fld_ws316_claim.value;
}

bool IndividualTaxData::hasS6Dependants()
{
    return m_pDepInfo && m_pDepInfo->GetDepNumberBetweenAges(0, 18) > 0;
}

bool IndividualTaxData::isSpouseRelated()
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return false;
    if (t1->HasSpouse() || HasForm(118))
        return true;
    auto *sch5 = formOf<TaxData_Sch5>(*this, 6);
    return t1->CanClaimSpouse() && sch5 && sch5->fld_ws_303_apply.value;
}

void IndividualTaxData::SetTaxReturnDefaultValues()
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return;
    if (t1->CanClaimSpouse()) {
        if (auto *sch5 = formOf<TaxData_Sch5>(*this, 6, true))
            sch5->fld_ws_303_apply = 1;
    } else {
        t1->fld_ws_30499_overwrite = 0;
    }
}

bool IndividualTaxData::IsNonrefundableCreditAllUsed()
{
    TaxData_T1New *t1 = t1Of(*this);
    return t1 && t1->IsNonRefTaxCreditAllUsed() && m_pMultiProvsTaxMgr->IsNonRefTaxCreditAllUsed();
}

// Claimed values

bool IndividualTaxData::getFedStringClaimed(int code, CString &value)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 && t1159->getFedStringClaimed(code, value);
    }
    switch (code) {
    case 1:
        value = t1->fld_SinNum.value;
        return true;
    case 11:
        value = t1->fld_FirstName.value;
        return true;
    case 12:
        value = t1->fld_LastName.value;
        return true;
    case 15:
        value = t1->fld_CnctEmail.value;
        return true;
    case 16:
        value = t1->fld_TPEmail.value;
        return true;
    case 17:
        value = fullName(t1->fld_FirstName.value, t1->fld_LastName.value);
        return true;
    case 19:
        value = t1->fld_Phone.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int code, double &value)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1) {
        TaxData_T1159 *t1159 = t1159Of(*this);
        return t1159 && t1159->getFedAmountClaimed(code, value);
    }
    switch (code) {
    case 150:
        value = t1->fld_150.value;
        return true;
    case 236:
        value = t1->fld_236.value;
        return true;
    case 260:
        value = t1->fld_260.value;
        return true;
    case 367:
        value = t1->fld_30500.value;
        return value >= moneyEpsilon;
    case 483:
        value = t1->fld_483.value;
        return true;
    case 484:
        value = t1->fld_484.value;
        return true;
    case 485:
        value = t1->fld_485.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int, int &)
{
    return false;
}

// Kinds of income

bool IndividualTaxData::HaveRentalIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == 12)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveRentalIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveBusinessIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
            entry->type == 125 && t2125 && t2125->fld_IsBusiOrProf.value == 0)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveBusinessIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveProfessionalIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
            entry->type == 125 && t2125 && t2125->fld_IsBusiOrProf.value == 1)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveProfessionalIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveCommissionIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == 131)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveCommissionIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveFishIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == 51)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveFishIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveFarmIncome()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == 15 || entry->type == 21 || entry->type == 109)
            return true;
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->HaveFarmIncome() > 0)
            return true;
    }
    return false;
}

bool IndividualTaxData::HaveSelfBusiness()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        switch (entry->type) {
        case 15:
        case 19:
        case 21:
        case 22:
        case 33:
        case 51:
        case 109:
        case 125:
        case 131:
            return true;
        default:
            break;
        }
        if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data);
            t5013 && t5013->GetCountOfSFDForms() > 0)
            return true;
    }
    return false;
}

int IndividualTaxData::GetCountOfSFDForms()
{
    int count = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type == 38) {
            if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data))
                count += t5013->GetCountOfSFDForms();
        } else if (entry->type == 109) {
            count += 2;
        } else if (IsSFDForm(entry->type)) {
            ++count;
        }
    }
    return count;
}

// CPP and QPP

int IndividualTaxData::GetCPPMonths(int, int excludedMonths)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age < 18 || age > 70)
        return 0;
    const int lastMonth = lastContributionMonth(*t1);
    const int months = std::min(12 - excludedMonths, 12);
    int ageLimit = lastMonth;
    if (age == 18)
        ageLimit = 12 - t1->GetBirthMonth();
    else if (age == 70)
        ageLimit = t1->GetBirthMonth();
    return std::max(std::min({months, lastMonth, ageLimit}), 0);
}

int IndividualTaxData::GetQPPMonths(int, int excludedMonths)
{
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age <= 17)
        return 0;
    int months = std::min(12 - excludedMonths, lastContributionMonth(*t1));
    if (age == 18)
        months = std::min(months, 12 - t1->GetBirthMonth());
    return months;
}

// Canada workers benefit

bool IndividualTaxData::MaySchedule6Needed()
{
    TaxData_T1New *t1 = t1Of(*this);
    const double *row = workersBenefitThresholds(m_nProvince);
    if (!t1 || !row)
        return false;
    if (t1->GetAge() <= 18 || t1->IsImmigrant())
        return false;

    const bool disabled = IsDisabled();
    const double netIncome = workersBenefitAdjustedNetIncome(*t1);
    const double working = workersBenefitWorkingIncome(*t1);
    switch (t1->fld_nMaritalStatus.value) {
    case MaritalStatus::Married:
    case MaritalStatus::CommonLaw:
        return isAtMost(netIncome + workersBenefitSpouseNetIncome(*t1), disabled ? row[3] : row[7]);
    case MaritalStatus::Widowed:
        return isAtMost(netIncome, disabled ? row[3] : row[7]);
    default:
        break;
    }
    const ENUMTYPE_MARITAL_STATUS status = t1->fld_nMaritalStatus.value;
    const bool alone = status == MaritalStatus::Divorced || status == MaritalStatus::Separated
        || status == MaritalStatus::Single;
    if (alone && hasS6Dependants()) {
        if (isBelow(working, disabled ? row[1] : row[5]))
            return false;
        return isAtMost(netIncome, disabled ? row[3] : row[7]);
    }
    if (isBelow(working, disabled ? row[0] : row[4]))
        return false;
    return isAtMost(netIncome, disabled ? row[2] : row[6]);
}

bool IndividualTaxData::MaySchedule6Needed_v2()
{
    TaxData_T1New *t1 = t1Of(*this);
    // Only residents of a province or territory can claim the benefit.
    if (!t1 || m_nProvince < 0 || m_nProvince > 13)
        return false;
    if (t1->GetAge() <= 18 || t1->IsImmigrant())
        return false;

    // Exempt income earned on a reserve counts as working income; a foreclosure gain does not
    // count as income for the benefit.
    double working = t1->fld_101.value + t1->fld_104.value
        + t1->getSelfEmploymentIncomeWithoutLoss() + t1->m_dExemptIndianIncome;
    double netIncome = t1->fld_236.value - t1->m_dForeclosureGain + t1->fld_213.value
        + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value - t1->fld_UUCB.value - t1->fld_125.value;
    const bool spouse = t1->HasSpouse();
    if (spouse) {
        const double spouseNet = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        working += spouseNet;
        netIncome += t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value
            + (spouseNet - t1->fld_ws_spouseinc.fld_5230.value)
            - (t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value);
    }
    const bool children = m_pDepInfo && m_pDepInfo->GetDepChildrenNumberForLine305() > 0;
    const bool disabled = IsDisabled();

    double minimum = 0.0;
    double maximum = 0.0;
    switch (m_nProvince) {
    case Province::QC:
        if (spouse) {
            minimum = children ? 2400 : 3600;
            maximum = children ? 23718.79 : 31434.05;
        } else {
            minimum = 2400;
            maximum = children ? 16974.03 : 20332.99;
        }
        break;
    case Province::AB:
        minimum = disabled ? 910 : 2760;
        if (spouse || children)
            maximum = disabled ? 47720 : 42920;
        else
            maximum = disabled ? 37117 : 32317;
        break;
    case Province::NU:
        minimum = disabled ? 4800 : 6000;
        maximum = disabled ? 64217 : 57550;
        break;
    default:
        minimum = disabled ? 1150 : 3000;
        if (spouse || children)
            maximum = disabled ? 46997 : 42197;
        else
            maximum = disabled ? 37044 : 32244;
        break;
    }
    return working - minimum >= moneyEpsilon && maximum - netIncome >= moneyEpsilon;
}

// Texts

CString IndividualTaxData::GetNetfileNameWithoutSuffix()
{
    CString first;
    CString last;
    if (m_nProvince == section216) {
        if (TaxData_T1159 *t1159 = t1159Of(*this)) {
            first = t1159->fld_FirstName.GetTrimedString();
            last = t1159->fld_LastName.GetTrimedString();
        }
    } else {
        if (TaxData_T1New *t1 = t1Of(*this)) {
            first = t1->fld_FirstName.GetTrimedString();
            last = t1->fld_LastName.GetTrimedString();
        }
        if (last.IsEmpty())
            last = "unknown";
    }
    return makeValidFilename(first + "_" + last);
}

CString IndividualTaxData::GetReturnFileNameWithoutSuffix()
{
    return GetNetfileNameWithoutSuffix();
}

CString IndividualTaxData::GetReturnStatusString(int)
{
    if (m_nProvince == section216)
        return CString();
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        return CString("No tax return is opened.");
    if (t1->fld_485.value >= moneyEpsilon)
        return CString::asprintf(
            "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f",
            t1->fld_150.value,
            t1->fld_236.value,
            t1->fld_260.value,
            t1->fld_485.value);
    return CString::asprintf(
        "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f",
        t1->fld_150.value,
        t1->fld_236.value,
        t1->fld_260.value,
        t1->fld_484.value);
}

void IndividualTaxData::updateFilingStatus(ENUMTYPE_FORM formId, int result, const CString &text)
{
    auto *t1135 = formOf<TaxData_T1135New>(*this, formId);
    if (!t1135)
        return;
    t1135->updateFilingStatus(result, text, getCurTimeStr());
}

namespace {

bool atLeastCent(double v)
{
    return v >= 0.009;
}

} // namespace

void IndividualTaxData::PrepareSlipsBeforeCalculate(
    STRUCT_SLIPDATA_CALCULATION &totals, std::set<ENUMTYPE_FORM> &formIds)
{
    if (m_slipList.empty())
        return;

    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    const bool is65OrOlder = t1 && t1->IsAgeNotUnder65();

    // Every slip brings its derived amounts up to date before any of them is added.
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (entry->data)
            entry->data->Calculate02();
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList)
        totals.addSlip(entry->type, entry->data, is65OrOlder);
    totals.completeTotals();

    // The forms that the totals flow into. A form that cannot be had (two of a single form)
    // still counts as needed.
    auto ensure = [&](ENUMTYPE_FORM formId) {
        GetFormData(formId, true);
        formIds.insert(formId);
    };
    const STRUCT_SLIPDATA_CALCULATION &t = totals;
    const bool hasT4 = t.getT4Count() > 0;

    if (isNonZeroAmount(t.T3_box21) || isNonZeroAmount(t.T3_box30) || isNonZeroAmount(t.T3_box37)) {
        ensure(4);
        // The capital gains of a trust may need the cumulative investment loss form as well.
        GetFormData(32, true);
    }
    if (isNonZeroAmount(t.T3_box25) || isNonZeroAmount(t.T3_box32) || isNonZeroAmount(t.T3_box50))
        ensure(5);
    if (isNonZeroAmount(t.T3_box33) || isNonZeroAmount(t.T3_box34))
        ensure(35);
    const bool qppContributions = atLeastCent(t.T4_box17) || atLeastCent(t.T4_box26_QPP);
    if (hasT4 && qppContributions)
        ensure(148);
    if (hasT4 && !qppContributions && (atLeastCent(t.T4_box16) || atLeastCent(t.T4_box26_CPP)))
        ensure(150);
    if (hasT4 && (atLeastCent(t.T4_box18) || atLeastCent(t.T4_box24) || atLeastCent(t.T4_box55)))
        ensure(23);
    if (isNonZeroAmount(t.T4_box46))
        ensure(9);
    if (isNonZeroAmount(t.T5_box13) || isNonZeroAmount(t.T5_box11) || isNonZeroAmount(t.T5_box25)
        || isNonZeroAmount(t.T5_box14) || isNonZeroAmount(t.T5_box15)
        || isNonZeroAmount(t.T5_box17_other) || isNonZeroAmount(t.T5_box19_other))
        ensure(5);
    if (isNonZeroAmount(t.T5_box18))
        ensure(4);
    if (isNonZeroAmount(t.T2202_feesPartTimeSessions) || isNonZeroAmount(t.T2202_feesOtherSessions)
        || isNonZeroAmount(t.T2202_partTimeMonths) || isNonZeroAmount(t.T2202_fullTimeMonths))
        ensure(11);
    if (isNonZeroAmount(t.T5_box16))
        ensure(35);
    if (isNonZeroAmount(t.RC210_box10) || isNonZeroAmount(t.RC210_box11))
        ensure(119);
    if (isNonZeroAmount(t.T4RSP_box25) || isNonZeroAmount(t.T4RSP_box27))
        ensure(7);
    if (isNonZeroAmount(t.T4A_box40))
        ensure(17);
    if (isNonZeroAmount(t.T4A_box46))
        ensure(9);
    if (isNonZeroAmount(t.T4FHSA_box18))
        ensure(205);
    if (isNonZeroAmount(t.T5013_box70))
        ensure(4);
    if (isNonZeroAmount(t.T5013_box101) || isNonZeroAmount(t.T5013_box103)
        || isNonZeroAmount(t.T5013_box23) || isNonZeroAmount(t.T5013_box50)
        || isNonZeroAmount(t.T5013_box51_1) || isNonZeroAmount(t.T5013_box52_1)
        || isNonZeroAmount(t.T5013_box55) || isNonZeroAmount(t.T5013_box57)
        || isNonZeroAmount(t.T5013_box146) || isNonZeroAmount(t.T5013_box146_foreign)
        || isNonZeroAmount(t.T5013_box210))
        ensure(5);
    if (isNonZeroAmount(t.T4PS_box30) || isNonZeroAmount(t.T4PS_box31)
        || isNonZeroAmount(t.T4PS_box32) || isNonZeroAmount(t.T4PS_box24)
        || isNonZeroAmount(t.T4PS_box25) || isNonZeroAmount(t.T4PS_box26))
        ensure(5);
    if (isNonZeroAmount(t.T4PS_box34))
        ensure(4);
    if (isNonZeroAmount(t.T4PS_box39))
        ensure(35);
    if (t.hasIndianExemptIncome)
        ensure(171);
}

int IndividualTaxData::getSlipSummary(QTextStream &out)
{
    out << "*this summary is only for purpose of return preparation check, not accurate/full*"
           "<br><br>"
        << "\n";
    out << "<b>There are totally " << int(m_slipList.size()) << " tax slip(s)</b><br><br>"
        << "\n";

    STRUCT_SLIPDATA_CALCULATION totals;
    std::set<ENUMTYPE_FORM> formIds;
    PrepareSlipsBeforeCalculate(totals, formIds);

    CString table;
    if (const int count = GetCountOfSlip(Slip::T3)) {
        out << "<br><br>T3 tax slip: " << count << " <br>";
        totals.getSlipSummary_T3(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T4)) {
        out << "<br><br>T4 tax slip: " << count << " <br>"
            << "\n";
        totals.getSlipSummary_T4(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T4A)) {
        out << "<br><br>T4A tax slip: " << count << " <br>";
        totals.getSlipSummary_T4A(table);
        out << table.toQString();
    }
    if (const int count = GetCountOfSlip(Slip::T5)) {
        out << "<br><br>T5 tax slip: " << count << " <br>"
            << "\n";
        totals.getSlipSummary_T5(table);
        out << table.toQString();
    }
    return 0;
}

namespace {

constexpr ENUMTYPE_PROVINCE quebec = 11;
constexpr ENUMTYPE_PROVINCE section216Return = 15;

// Whole dollars, halves away from zero.
double roundToDollar(double amount)
{
    if (amount < -0.009)
        return -std::floor(-amount + 0.5);
    return std::floor(amount + 0.5);
}

// Sets a minimum-tax adjustment mark only when the amount it guards is still zero.
void mark(CFloatField &markField, const CFloatField &guard)
{
    if (guard.IsZero())
        markField = 1.0;
}

} // namespace

int IndividualTaxData::Calculate(
    bool interviewChanged, int changedId, EnumCalculateStep step, bool isSpouse)
{
    if (m_nProvince == section216Return) {
        _calculateForT1159Purpose();
        return 0;
    }
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;

    const int daysInYear = GetDaysInYear(2023);
    t1->m_dDaysInYear = daysInYear;
    t1->m_dPeriodDays = t1->GetBankruptDaysInTaxYear();
    t1->m_dResidenceDays = daysInYear;
    t1->m_bHasT2203 = HasForm(156);

    switch (step) {
    case StepAutoAddAndExchange: {
        const int added = _autoAddSomeForms();
        ExchangeDataBeforeCalc(interviewChanged, changedId);
        auto *sch5 = formOf<TaxData_Sch5>(*this, 6);
        m_pMultiProvsTaxMgr->setTaxFormInfo(t1, sch5);
        m_pMultiProvsTaxMgr->ExchangeDataBeforeCalc(interviewChanged, changedId, t1);
        auto *schD = formOf<TaxData_T1248SchD>(*this, 207);
        t1->m_bFactualResident = schD && schD->isFactualResident();
        t1->fld_ws_11500.fld_ws_115_T2205 = 0.0;
        t1->fld_ws_129.fld_ws_129_fromT2205 = 0.0;
        t1->fld_ws_13000.fld_ws_130_T2205 = 0.0;
        t1->fld_490 = -1;

        // The filing forms take the preparer's business details only: the e-filer password stays
        // in the protected settings and never enters the return file.
        const CPreparerSettings &settings = CPreparerSettings::instance();
        const CString softwareCode = settings.text("EfileSoftwareCode");
        if (auto *t183 = formOf<TaxData_T183New>(*this, 96)) {
            t183->fld_bReFile = t1->fld_ReFile.value != 0 ? 1 : 0;
            t183->fld_TPEmail = t1->fld_TPEmail.value;
            t183->fld_PreparerName = settings.text("BusinessName");
            const CString efileNumber = settings.text("BusinessEFileNum");
            if (!efileNumber.IsEmpty())
                t183->fld_EFileNum = efileNumber;
            t183->fld_SoftwareCode = softwareCode;
        }
        if (auto *t185 = formOf<TaxData_T185>(*this, 181)) {
            t185->fld_PreparerName = settings.text("BusinessName");
            t185->fld_EFileNum = settings.text("BusinessEFileNum");
            t185->fld_SoftwareCode = softwareCode;
        }
        if (auto *t1013 = formOf<TaxData_T1013New>(*this, 117)) {
            t1013->fld_RepId = softwareCode + "H";
            t1013->fld_FirstName = t1->fld_FirstName.value;
            t1013->fld_LastName = t1->fld_LastName.value;
            t1013->fld_SIN = t1->fld_SinNum.value;
            t1013->fld_Phone = t1->fld_Phone.value;
            t1013->Calculate();
        }
        if (auto *t1dd = formOf<CTaxData_T1DD>(*this, 52)) {
            t1->fld_ws460 = t1dd->fld_460.value;
            t1->fld_ws461 = t1dd->fld_461.value;
            t1->fld_ws462 = t1dd->fld_462.value;
        } else {
            t1->fld_ws460 = "";
            t1->fld_ws461 = "";
            t1->fld_ws462 = "";
        }
        return added;
    }
    case StepSlipsAndStatements:
        return CalculateStep1(interviewChanged, changedId);
    case StepIncome:
        return _calculateStep2();
    case StepCreditInputs:
        return _calculateStep3();
    case StepFederalTax:
        return _calculateStep4();
    case StepProvincialAndBalance:
        return _calculateStep5(isSpouse);
    case StepAdjustAndRemove:
        CalculateAdjustment();
        return _autoRemoveSomeForms();
    }
    return 0;
}

void IndividualTaxData::_calculateForT1159Purpose()
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        entry->data->ValidateAndCorrect();
        entry->data->setMainTaxProvince(m_nProvince);
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        entry->data->ValidateAndCorrect();
        entry->data->Calculate02();
    }
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList)
        entry->data->Calculate02();

    auto *t1159 = formOf<TaxData_T1159>(*this, 161);
    const CString name = GetFirstName() + " " + GetLastName();
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->type != 12)
            continue;
        auto *t776 = dynamic_cast<TaxData_T776New *>(entry->data);
        if (!t776)
            continue;
        t776->fld_name = name;
        t776->fld_SIN = t1159 ? t1159->fld_SinNum.value : CString();
        t776->Calculate01();
    }
    if (t1159)
        t1159->Calculate01(true);
}

int IndividualTaxData::_autoAddOneRelatedForm(ENUMTYPE_FORM formId)
{
    const ENUMTYPE_FORM related = m_pMultiProvsTaxMgr->FindRelatedForm1(formId);
    if (related <= 0)
        return 0;
    const bool hasForm = HasForm(formId);
    const bool hasRelated = HasForm(related);
    if (hasForm && !hasRelated)
        return GetFormData(related, true) ? 1 : 0;
    if (hasRelated && !hasForm)
        return GetFormData(formId, true) ? 1 : 0;
    return 0;
}

int IndividualTaxData::_autoAddSomeForms()
{
    int count = _autoAddOneRelatedForm(3) + _autoAddOneRelatedForm(11);
    if (HasForm(13)) {
        const ENUMTYPE_FORM related = m_pMultiProvsTaxMgr->FindRelatedForm1(13);
        if (related > 0 && !HasForm(related) && GetFormData(related, true))
            ++count;
    }
    return count;
}

int IndividualTaxData::_autoCreateSch8RC381(int kind)
{
    ENUMTYPE_FORM formId = 0;
    if (kind == 2)
        formId = 148;
    else if (kind == 1)
        formId = 150;
    else
        return 0;
    if (HasForm(formId))
        return 0;
    return GetFormData(formId, true) ? 1 : 0;
}

int IndividualTaxData::_autoRemoveSomeForms()
{
    int count = 0;
    if (CTaxData_Form *unused = GetFormData(166, false)) {
        RemoveFormData(unused, true);
        ++count;
    }
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    const int planKind = t1 ? t1->m_nPensionPlanKind : 0;
    ENUMTYPE_FORM stale = 0;
    if (planKind == 2)
        stale = 150;
    else if (planKind == 1)
        stale = 148;
    if (stale) {
        if (CTaxData_Form *form = GetFormData(stale, false)) {
            RemoveFormData(form, true);
            ++count;
        }
    }
    return count;
}

void IndividualTaxData::ExchangeDataBeforeCalc(bool interviewChanged, int changedId)
{
    if (changedId != 6 || interviewChanged)
        return;
    auto *sch5 = formOf<TaxData_Sch5>(*this, 6);
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (sch5 && t1)
        t1->fld_ws_maritalchg_date = sch5->fld_ws_maritalchange_date.value;
}

void IndividualTaxData::CalculateAdjustment()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return;
    auto *t691 = formOf<TaxData_T691New>(*this, 31);

    if (!t1->fld_224.IsZero()) {
        if (t691)
            mark(t691->fld_t1con_6786, t691->fld_6786);
        else
            mark(t1->fld_ws_6786, t1->fld_ws_6786);
    }

    const double rental = t1->fld_126.value;
    auto *sch4 = formOf<TaxData_Sch4>(*this, 5);
    const bool rentalTest = (rental >= 0.009 && sch4 && sch4->fld_charge_1.value >= 0.009)
        || rental <= -0.009 || (isZeroAmount(rental) && !t1->fld_160.IsZero());
    if (rentalTest) {
        if (t691) {
            mark(t691->fld_t1con_6783, t691->fld_6783);
        } else {
            mark(t1->fld_ws_6783, t1->fld_ws_6783);
            return;
        }
    }
    if (!t691)
        return;

    if (t1->fld_232.value - t1->fld_ws_23200.fld_ws232_RDSP_repayment.value >= 0.009
        || t1->fld_221.value > 0.99999999) {
        mark(t691->fld_t1con_6782, t691->fld_6782);
        mark(t691->fld_t1con_6786, t691->fld_6786);
    }
}

void IndividualTaxData::GetIncomeThresholds(std::list<double> &thresholds)
{
    TaxData_T1New::GetIncomeThresholds(thresholds);
    m_pMultiProvsTaxMgr->GetIncomeThresholds(thresholds);
}

void IndividualTaxData::_calculateT2203BusiIncome()
{
    auto *t2203 = formOf<TaxData_T2203>(*this, 156);
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t2203 || !t1)
        return;
    t2203->fld_line236 = t1->fld_236.value + t1->fld_ws_23200.fld_ws_232_6836.value;
    t2203->resetBusiIncFromAllProvs();
    const double ownBusiness = t1->fld_122.value >= 0.009 ? t1->fld_122.value : 0.0;
    t2203->addBusiInc(m_nProvince, ownBusiness);
    t2203->fld_BusiInc = t1->fld_135.value + t1->fld_137.value + t1->fld_139.value
        + t1->fld_141.value + t1->fld_143.value + ownBusiness;

    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        const CString *postCode = nullptr;
        double netIncome = 0.0;
        if (entry->type == 21) {
            if (auto *form = dynamic_cast<TaxData_T2042New *>(entry->data)) {
                postCode = &form->fld_postcode.value;
                netIncome = form->fld_9946.value;
            }
        } else if (entry->type == 51) {
            if (auto *form = dynamic_cast<TaxData_T2121New *>(entry->data)) {
                postCode = &form->fld_postcode.value;
                netIncome = form->fld_9946.value;
            }
        } else if (entry->type == 125) {
            if (auto *form = dynamic_cast<TaxData_T2125_New *>(entry->data)) {
                postCode = &form->fld_postcode.value;
                netIncome = form->fld_9946.value;
            }
        }
        if (!postCode)
            continue;
        const QByteArray prefix = postCode->toUtf8().left(3);
        t2203->addBusiInc(
            CPostCodeInfo::GetInstance()->ProvFromPostCode(prefix.constData()), netIncome);
    }
    t2203->Calculate01();
}

bool IndividualTaxData::_isProvInvolvedinMJ(ENUMTYPE_PROVINCE province)
{
    auto *t2203 = formOf<TaxData_T2203>(*this, 156);
    if (!t2203)
        return false;
    if (province == m_nProvince)
        return true;
    return t2203->isProvActiveByBusiInc(province);
}

int IndividualTaxData::CalculateT2209Adjust15Percent()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;
    CFloatField &unused = t1->fld_ws_23200.fld_ws_232_unusedForeignNonBusiTax;
    unused = 0.0;
    std::list<TaxData_T2209_2036 *> forms;
    PrepareT2209List(forms);
    for (TaxData_T2209_2036 *form : forms) {
        form->Adjust15Percent();
        unused = unused.value + form->excessForeignTax;
    }
    return 0;
}

int IndividualTaxData::CalculateT2209FedPart()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;
    auto *t1206 = formOf<TaxData_T1206New>(*this, 29);
    auto *t691 = formOf<TaxData_T691New>(*this, 31);
    std::list<TaxData_T2209_2036 *> forms;
    PrepareT2209List(forms);

    const DataWST1F25600 &ws256 = t1->fld_ws_25600;
    for (TaxData_T2209_2036 *form : forms) {
        double netIncome = t1->fld_236.value + (t1206 ? t1206->fld_6836.value : 0.0);
        if (form->fld_overwrite_2b.IsChecked()) {
            netIncome = form->fld_2b.value;
        } else {
            netIncome -= t1->fld_244.value + t1->fld_249.value + t1->fld_250.value
                + t1->fld_253.value + t1->fld_254.value + ws256.fld_ws256_from_slipT4Ebox21.value
                + ws256.fld_ws256_foreignpension.value + ws256.fld_ws256_15percentUSSecurity.value
                + ws256.fld_ws256_foreigninc_undertreaty.value;
            form->fld_2b = netIncome;
        }
        form->fld_5b = netIncome;
        const double basicTax = t1->fld_429.value + t1->fld_40425.value;
        const double afterAbatement = basicTax - t1->fld_440.value - t1->m_dFirstNationsAbatement;
        form->fld_2c = afterAbatement < 0.0 ? 0.0 : afterAbatement;
        form->fld_5c = basicTax < 0.0 ? 0.0 : basicTax;
        form->Calculate01();
    }

    t1->fld_405 = 0.0;
    t1->fld_431 = 0.0;
    t1->fld_433 = 0.0;
    t1->fld_434 = 0.0;
    t1->fld_439 = 0.0;
    if (t691) {
        t691->fld_FedFrgnTC = 0.0;
        t691->fld_80 = 0.0;
        t691->fld_84_a = 0.0;
    }
    double credit = 0.0;
    for (TaxData_T2209_2036 *form : forms) {
        t1->fld_431 = t1->fld_431.value + form->fld_1.value;
        t1->fld_433 = t1->fld_433.value + roundToDollar(form->fld_2a.value);
        t1->fld_434 = t1->fld_434.value + form->fld_4.value;
        t1->fld_439 = t1->fld_439.value + roundToDollar(form->fld_5a.value);
        credit += form->fld_ForeignTC.value;
        if (t691) {
            t691->fld_80 = form->fld_2a.value;
            t691->fld_84_a = form->fld_1.value;
        }
    }
    t1->fld_405 = std::min(t1->fld_429.value, credit);
    if (t691)
        t691->fld_FedFrgnTC = t1->fld_405.value;
    return 0;
}

int IndividualTaxData::CalculateT2209FromFedToProv()
{
    auto *t691 = formOf<TaxData_T691New>(*this, 31);
    std::list<TaxData_T2209_2036 *> forms;
    PrepareT2209List(forms);
    for (TaxData_T2209_2036 *form : forms) {
        form->fld_t2036_1 = form->fld_1.value;
        form->fld_t2036_4a = form->fld_2a.value;
        form->fld_t2036_4b = form->fld_2b.value;
        if (t691 && !t691->fld_95.IsZero())
            form->fld_t2036_2 = t691->fld_SpclFrgnTC.value;
        else
            form->fld_t2036_2 = form->fld_3.value;
    }
    return 0;
}

double IndividualTaxData::getF50329(double maxQppIncome)
{
    auto *cpt20 = formOf<TaxData_CPT20_New>(*this, 57);
    const bool electedOnCpt20 = cpt20 && cpt20->fld_F50399.value >= 0.009;
    double total = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        auto *t4 = entry->type == 1 ? dynamic_cast<CSlipData_T4 *>(entry->data) : nullptr;
        if (!t4 || t4->box_prov.value != quebec || t4->box_16.value >= 0.009)
            continue;
        if (!t4->box_cpp_exempted.IsChecked())
            total += std::min(maxQppIncome, t4->box_26.value);
        else if (electedOnCpt20)
            total += std::min(maxQppIncome, t4->box_14.value);
    }
    return total;
}

double IndividualTaxData::getF50339(double)
{
    auto *cpt20 = formOf<TaxData_CPT20_New>(*this, 57);
    const bool elected = cpt20 && cpt20->hadElectedF399IncomeToPayCPP();
    double total = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        auto *t4 = entry->type == 1 ? dynamic_cast<CSlipData_T4 *>(entry->data) : nullptr;
        if (!t4)
            continue;
        if (t4->box_prov.value != quebec) {
            if (!t4->box_cpp_exempted.IsChecked())
                total += std::min(66600.0, t4->box_26.value);
            else if (elected)
                total += std::min(66600.0, t4->box_14.value);
        } else if (t4->box_16.value >= 0.009 && t4->box_17.IsZero()) {
            total += t4->box_26.value;
        }
    }
    return total;
}

double IndividualTaxData::CalculatedSelfEmpIncomeForF5532()
{
    double total = 0.0;
    auto addPositive = [&total](double amount) {
        if (amount >= 0.009)
            total += amount;
    };
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        switch (entry->type) {
        case 15:
            if (auto *form = dynamic_cast<TaxData_T1163New *>(entry->data))
                addPositive(form->fld_9946.value);
            break;
        case 21:
            if (auto *form = dynamic_cast<TaxData_T2042New *>(entry->data))
                addPositive(form->fld_9946.value);
            break;
        case 51:
            if (auto *form = dynamic_cast<TaxData_T2121New *>(entry->data))
                addPositive(form->fld_9946.value);
            break;
        case 125:
        case 131:
            if (auto *form = dynamic_cast<TaxData_T2125_New *>(entry->data))
                addPositive(
                    form->fld_bT1139.IsChecked() ? form->fld_5_k.value : form->fld_9946.value);
            break;
        case 38:
            if (auto *form = dynamic_cast<CTaxData_T5013 *>(entry->data))
                total += form->GetTotalNonLossNetIncome();
            break;
        default:
            break;
        }
    }
    return total;
}

std::pair<double, double> IndividualTaxData::CalcF5532ForSch6OrRefMedSupp(double selfEmployment)
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    double lines = 0.0;
    if (t1) {
        for (const CFloatField *line :
            {&t1->fld_135, &t1->fld_137, &t1->fld_139, &t1->fld_141, &t1->fld_143}) {
            if (line->value >= 0.009)
                lines += line->value;
        }
    }
    return {std::max(0.0, selfEmployment - lines), lines};
}

double IndividualTaxData::CalculatedEarnedIncomeForT778()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0.0;
    double total = t1->fld_101.value + t1->fld_104.value + t1->fld_11410.value
        + t1->fld_ws_13000.fld_ws_fromslip_130_crsb.value;
    if (t1->fld_122.value >= 0.009)
        total += t1->fld_122.value;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        double netIncome = 0.0;
        switch (entry->type) {
        case 12:
            if (auto *form = dynamic_cast<TaxData_T776New *>(entry->data))
                netIncome = form->fld_9946.value;
            break;
        case 15:
            if (auto *form = dynamic_cast<TaxData_T1163New *>(entry->data))
                netIncome = form->fld_9946.value;
            break;
        case 21:
            if (auto *form = dynamic_cast<TaxData_T2042New *>(entry->data))
                netIncome = form->fld_9946.value;
            break;
        case 51:
            if (auto *form = dynamic_cast<TaxData_T2121New *>(entry->data))
                netIncome = form->fld_9946.value;
            break;
        case 125:
        case 131:
            if (auto *form = dynamic_cast<TaxData_T2125_New *>(entry->data))
                netIncome = form->fld_9946.value;
            break;
        default:
            break;
        }
        if (netIncome >= 0.009)
            total += netIncome;
    }
    return total;
}

double IndividualTaxData::CalculateF5530ForT778()
{
    auto *t778 = formOf<TaxData_T778New>(*this, 13);
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t778 || !t1)
        return 0.0;
    return CalculatedEarnedIncomeForT778()
        - (t1->fld_101.value + t1->fld_104.value + t1->fld_ws_13000.fld_ws_fromslip_130_crsb.value
            + t1->fld_11410.value + t1->getSelfEmploymentIncomeWithoutLoss())
        + t778->fld_ws_6_a.fld_ws_adjustment.value;
}

void IndividualTaxData::CopyTaxPreparerInfo()
{
    const CPreparerSettings &settings = CPreparerSettings::instance();
    if (auto *t1 = formOf<TaxData_T1New>(*this, 1)) {
        t1->fld_profname = settings.text("BusinessName");
        t1->fld_profaddr1 = settings.text("BusinessAddr");
        t1->fld_profaddr2 = settings.text("BusinessCity") + ", " + settings.text("BusinessProv")
            + " " + settings.text("BusinessPostcode");
        t1->fld_profphone = settings.text("BusinessPhone");
        t1->fld_EfilerID = settings.text("BusinessEFileNum");
    }
    if (auto *t1159 = formOf<TaxData_T1159>(*this, 161)) {
        t1159->fld_profname = settings.text("BusinessName");
        t1159->fld_profphone = settings.text("BusinessPhone");
    }
}

void IndividualTaxData::_calculateT1032_step1()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return;
    auto *t1032 = formOf<TaxData_T1032_New>(*this, 118);
    const int role = t1032 ? t1032->fld_IsPensioner.value : -1;
    if (role != 0 && role != 1) {
        t1->m_dTreatyExemptFromPensionSplit = 0.0;
        t1->fld_PensionSplitInc = 0.0;
        t1->fld_PensionSplitDeduction = 0.0;
        t1->fld_ws_43700.fld_ws437_T1032 = 0.0;
        return;
    }

    CString address;
    t1->GetFullAddressWithoutPostcode(0, address);
    const bool noSpouse = !t1->HasSpouse() && !t1->IsWidowedInTaxYear();
    // Side 1 is the pensioner's, side 2 the receiving spouse's.
    const bool pensioner = role == 0;
    CStringField &ownLast = pensioner ? t1032->fld_LastName : t1032->fld_LastName2;
    CStringField &ownFirst = pensioner ? t1032->fld_FirstName : t1032->fld_FirstName2;
    CStringField &ownSin = pensioner ? t1032->fld_SIN : t1032->fld_SIN2;
    CStringField &ownAddr = pensioner ? t1032->fld_Addr : t1032->fld_Addr2;
    CStringField &ownPostcode = pensioner ? t1032->fld_Postcode : t1032->fld_Postcode2;
    CStringField &spouseLast = pensioner ? t1032->fld_LastName2 : t1032->fld_LastName;
    CStringField &spouseFirst = pensioner ? t1032->fld_FirstName2 : t1032->fld_FirstName;
    CStringField &spouseSin = pensioner ? t1032->fld_SIN2 : t1032->fld_SIN;
    CStringField &spouseAddr = pensioner ? t1032->fld_Addr2 : t1032->fld_Addr;

    ownLast = t1->fld_LastName.value;
    ownFirst = t1->fld_FirstName.value;
    ownSin = t1->fld_SinNum.value;
    ownAddr = address;
    ownPostcode = t1->fld_PostCode.value;
    spouseLast = t1->fld_LastNameOfSpouse.value;
    spouseFirst = t1->fld_FirstNameOfSpouse.value;
    spouseSin = t1->fld_SinNumOfSpouse.value;
    t1032->m_ownAge = t1->GetAge();
    t1032->m_spouseAge = t1->GetSpouseAge();
    if (noSpouse) {
        spouseLast = "";
        spouseFirst = "";
        spouseSin = "";
        spouseAddr = "";
    }

    if (pensioner) {
        t1032->m_ws68020.fld_6802 = t1->fld_ws_31400.fld_ws314_A.value;
        t1032->m_taxOnPension = t1->m_dPensionTaxDeducted;
        t1032->CalculateMaxSplitInc();
        t1->m_dTreatyExemptFromPensionSplit = 0.0;
        t1->fld_PensionSplitInc = 0.0;
        t1->fld_PensionSplitDeduction = t1032->fld_ElectedSplitAmt.value;
    } else {
        t1032->fld_LineL = t1->fld_ws_31400.fld_ws314_A.value;
        t1032->CalculateMaxSplitInc();
        t1->fld_PensionSplitDeduction = 0.0;
        t1->fld_PensionSplitInc = t1032->fld_ElectedSplitAmt.value;
    }
}

void IndividualTaxData::_calculateT1032_step2()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return;
    auto *t1032 = formOf<TaxData_T1032_New>(*this, 118);
    const int role = t1032 ? t1032->fld_IsPensioner.value : -1;
    if (role == 0) {
        t1032->CalculatePensionInc();
        t1032->CalculateIncomeTax();
        t1->fld_314 = std::min(2000.0, t1032->fld_PensionIncAmtPensioner.value);
        t1->fld_ws_43700.fld_ws437_T1032 = -t1032->fld_68050.value;
    } else if (role == 1) {
        t1032->CalculatePensionInc();
        t1032->CalculateIncomeTax();
        t1->m_dTreatyExemptFromPensionSplit = t1032->getF5344();
        t1->fld_314 = std::min(2000.0, t1032->fld_PensionIncAmtReceivingSpouse.value);
        t1->fld_ws_43700.fld_ws437_T1032 = t1032->fld_68050.value;
    } else {
        t1->m_dTreatyExemptFromPensionSplit = 0.0;
        t1->fld_PensionSplitInc = 0.0;
        t1->fld_PensionSplitDeduction = 0.0;
        t1->fld_ws_43700.fld_ws437_T1032 = 0.0;
    }
}

namespace {

// The statement's net income: a T1139 reconciliation replaces it with the adjusted amount.
double statementNet(TaxData_T2125_New &form, TaxData_T1New &t1)
{
    if (!form.fld_bT1139.IsChecked()) {
        form.fld_t1139_name = "";
        return form.fld_9946.value;
    }
    // Method 0 is Part 2 of the T1139; any other value is Part 5.
    const bool part5 = form.fld_ws_iPart1.value != 0;
    t1.m_bHasT1139 = true;
    t1.m_dT1139Amount9900 += part5 ? form.fld_5_h.value : form.fld_AddBusiIncome.value;
    t1.m_dT1139Amount9901 += part5 ? form.fld_5_j.value : form.fld_4_e.value;
    CString fullName;
    t1.ConstructFullName(fullName);
    form.fld_t1139_name = fullName;
    return part5 ? form.fld_5_k.value : form.fld_4_f.value;
}

// Schedule 4 payer lines: each T5 with a dividend takes the next free line with its payer; the
// slips beyond the form's lines go into the line's overflow amount.
void postT5PayerLines(IndividualTaxData &person, TaxData_Sch4 &sch4)
{
    CFloatField *eligible[] = {&sch4.fld_dividend_1,
        &sch4.fld_dividend_2,
        &sch4.fld_dividend_3,
        &sch4.fld_dividend_4,
        &sch4.fld_dividend_5,
        &sch4.fld_dividend_6,
        &sch4.fld_dividend_7,
        &sch4.fld_dividend_8,
        &sch4.fld_dividend_9,
        &sch4.fld_dividend_10};
    CStringField *eligiblePayer[] = {&sch4.fld_dividend_specify_1,
        &sch4.fld_dividend_specify_2,
        &sch4.fld_dividend_specify_3,
        &sch4.fld_dividend_specify_4,
        &sch4.fld_dividend_specify_5,
        &sch4.fld_dividend_specify_6,
        &sch4.fld_dividend_specify_7,
        &sch4.fld_dividend_specify_8,
        &sch4.fld_dividend_specify_9,
        &sch4.fld_dividend_specify_10};
    CFloatField *other[] = {&sch4.fld_noneligible_dividend_1,
        &sch4.fld_noneligible_dividend_2,
        &sch4.fld_noneligible_dividend_3,
        &sch4.fld_noneligible_dividend_4};
    CStringField *otherPayer[] = {&sch4.fld_noneligible_dividend_specify_1,
        &sch4.fld_noneligible_dividend_specify_2,
        &sch4.fld_noneligible_dividend_specify_3,
        &sch4.fld_noneligible_dividend_specify_4};
    constexpr int eligibleLines = 10;
    constexpr int otherLines = 4;
    for (int i = 0; i < eligibleLines; ++i) {
        *eligible[i] = 0.0;
        *eligiblePayer[i] = "";
    }
    for (int i = 0; i < otherLines; ++i) {
        *other[i] = 0.0;
        *otherPayer[i] = "";
    }
    sch4.fld_dividend_fromT5Invisible = 0.0;

    int eligibleUsed = 0;
    int otherUsed = 0;
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : person.getSlipList()) {
        if (entry->type != 8)
            continue;
        auto *t5 = dynamic_cast<TaxData_Slip_T5 *>(entry->data);
        if (t5 == nullptr)
            continue;
        const double dividend = t5->box_25_percent.value;
        if (isPositiveAmount(dividend)) {
            if (eligibleUsed < eligibleLines) {
                *eligible[eligibleUsed] = dividend;
                *eligiblePayer[eligibleUsed] = t5->box_name.value;
                ++eligibleUsed;
            } else {
                sch4.fld_dividend_fromT5Invisible = sch4.fld_dividend_fromT5Invisible + dividend;
            }
        }
        const double otherDividend = t5->box_11_percent.value;
        if (isPositiveAmount(otherDividend)) {
            if (otherUsed < otherLines) {
                *other[otherUsed] = otherDividend;
                *otherPayer[otherUsed] = t5->box_name.value;
                ++otherUsed;
            } else {
                sch4.fld_noneligible_dividend_5 = sch4.fld_noneligible_dividend_5 + otherDividend;
            }
        }
    }
}

template <class Form>
std::list<Form *> formsOf(IndividualTaxData &person, ENUMTYPE_FORM formId)
{
    std::list<STRUCT_FORMDATA_ITEM_2004 *> entries;
    person.GetFormDataList(formId, entries);
    std::list<Form *> forms;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : entries) {
        if (auto *form = dynamic_cast<Form *>(entry->data))
            forms.push_back(form);
    }
    return forms;
}

// Line 14100 under the restricted-farm-loss rule: the first 2500 of a loss counts in full, half
// of the rest, at most 17500 in all.
double restrictedFarmLoss(double farmingIncome, bool restricted)
{
    if (!restricted || !(-2500.0 - farmingIncome >= 0.009))
        return farmingIncome;
    if (farmingIncome <= -32500.0)
        return -17500.0;
    return -(2500.0 + (-farmingIncome - 2500.0) * 0.5);
}

void addBusinessCodes(TaxData_T1New &t1, const DataWST2125Busi &ws, bool with67650)
{
    t1.m_dCode53450Amount += ws.fld_ws_5345.value;
    if (with67650)
        t1.m_dCode67650Amount += ws.fld_ws_6765.value;
    t1.m_dCode55070Amount += ws.fld_ws_5507.value;
}

// Stage 11: the partnership, rental, farming, fishing, commission, business and professional
// statements and the principal-residence designations; returns the designations' total.
double postStatements(IndividualTaxData &person, TaxData_T1New &t1)
{
    CString name = person.GetFirstName() + " " + person.GetLastName();
    const CString sin = t1.fld_SinNum.value;
    const CString postCode = t1.fld_PostCode.value;
    CString fullName;
    t1.ConstructFullName(fullName);

    for (CTaxData_T5013 *form : formsOf<CTaxData_T5013>(person, 38)) {
        form->setMainTaxProvince(person.getProvince());
        form->m_sinNum = sin;
        form->Calculate01();
        t1.m_nT5013RentalCount += form->HaveRentalIncome();
        t1.m_nT5013BusinessCount += form->HaveBusinessIncome();
        t1.m_nT5013ProfessionalCount += form->HaveProfessionalIncome();
        t1.m_nT5013FarmingCount += form->HaveFarmIncome();
        t1.m_nT5013CommissionCount += form->HaveCommissionIncome();
        t1.m_nT5013FishingCount += form->HaveFishIncome();
        const CIntField *types[] = {&form->fld_businesstype_1,
            &form->fld_businesstype_2,
            &form->fld_businesstype_3,
            &form->fld_businesstype_4};
        const CFloatField *netIncomes[] = {&form->fld_netincome_1,
            &form->fld_netincome_2,
            &form->fld_netincome_3,
            &form->fld_netincome_4};
        const DataWST5013NetInc *worksheets[] = {&form->fld_ws_netincome_1,
            &form->fld_ws_netincome_2,
            &form->fld_ws_netincome_3,
            &form->fld_ws_netincome_4};
        for (int i = 0; i < 4; ++i) {
            if (types[i]->value == -1)
                continue;
            t1.m_dPartnershipIncomeNotForCPP += netIncomes[i]->value;
            const DataWST5013NetInc &ws = *worksheets[i];
            t1.m_dCode67650Amount += ws.fld_ws_6765.value;
            t1.m_dCode68080Amount += ws.fld_ws_6808.value;
            t1.m_dCode68100Amount += ws.fld_ws_6810.value;
            t1.m_dCode55070Amount += ws.fld_ws_5507.value;
            t1.m_dCode53540Amount += ws.fld_ws_5354.value;
            t1.m_dCode53450Amount += ws.fld_ws_5345.value;
        }
        const double *totals = form->m_typeTotals;
        t1.fld_160 = t1.fld_160 + totals[CTaxData_T5013::RentalGross];
        t1.fld_126 = t1.fld_126 + totals[CTaxData_T5013::RentalNet];
        t1.fld_162 = t1.fld_162 + totals[CTaxData_T5013::BusinessGross];
        t1.fld_135 = t1.fld_135 + totals[CTaxData_T5013::BusinessNet];
        t1.fld_164 = t1.fld_164 + totals[CTaxData_T5013::ProfessionalGross];
        t1.fld_137 = t1.fld_137 + totals[CTaxData_T5013::ProfessionalNet];
        t1.fld_166 = t1.fld_166 + totals[CTaxData_T5013::CommissionGross];
        t1.fld_139 = t1.fld_139 + totals[CTaxData_T5013::CommissionNet];
        t1.fld_168 = t1.fld_168 + totals[CTaxData_T5013::FarmingGross];
        t1.m_dFarmingIncomeTotal += totals[CTaxData_T5013::FarmingNet];
        t1.fld_170 = t1.fld_170 + totals[CTaxData_T5013::FishingGross];
        t1.fld_143 = t1.fld_143 + totals[CTaxData_T5013::FishingNet];
    }

    if (auto *t1212 = dynamic_cast<TaxData_T1212New *>(person.GetFormData(18, false))) {
        t1212->Calculate01();
        t1.fld_ws_24900.fld_ws_249_from_T1212 = 0.5 * t1212->fld_6521.value;
    } else {
        t1.fld_ws_24900.fld_ws_249_from_T1212 = 0.0;
    }
    if (auto *t2043 = dynamic_cast<TaxData_T2043 *>(person.GetFormData(193, false))) {
        t2043->Calculate01();
        t1.fld_47556 = t2043->fld_47556;
    } else {
        t1.fld_47556 = 0.0;
    }

    for (TaxData_T776New *form : formsOf<TaxData_T776New>(person, 12)) {
        ++t1.m_nT5013RentalCount;
        form->fld_name = name;
        form->fld_SIN = sin;
        form->Calculate01();
        t1.fld_160 = t1.fld_160 + form->fld_property_total_income.value;
        t1.fld_126 = t1.fld_126 + form->fld_9946.value;
        t1.m_dCode53540Amount += form->fld_5354.value;
        t1.m_dCode67650Amount += form->fld_6765.value;
        t1.fld_ws_6783 = t1.fld_ws_6783 + form->fld_6783.value;
    }

    for (TaxData_T1163New *form : formsOf<TaxData_T1163New>(person, 15)) {
        ++t1.m_nT5013FarmingCount;
        form->fld_your_firstname = person.GetFirstName();
        form->fld_your_lastname = person.GetLastName();
        form->fld_firstname = person.GetFirstName();
        form->fld_lastname = person.GetLastName();
        form->fld_SIN = sin;
        form->Calculate01();
        t1.fld_168 = t1.fld_168 + form->fld_9959.value;
        t1.m_dFarmingIncomeTotal += form->fld_9946.value;
        t1.m_dCode53450Amount += form->fld_5345.value;
        t1.m_dCode68080Amount += form->fld_6808.value;
        t1.m_dCode68100Amount += form->fld_6810.value;
        t1.m_dCode55070Amount += form->fld_5507.value;
        t1.m_dCode67650Amount += form->fld_6765.value;
    }

    for (TaxData_T2042New *form : formsOf<TaxData_T2042New>(person, 21)) {
        ++t1.m_nT5013FarmingCount;
        form->fld_name = name;
        form->fld_SIN = sin;
        form->m_postalCode = postCode;
        form->Calculate01();
        t1.fld_168 = t1.fld_168 + form->fld_inc_34.value;
        t1.m_dFarmingIncomeTotal += form->fld_9946.value;
        t1.m_dCode53450Amount += form->fld_5345.value;
        t1.m_dCode68080Amount += form->fld_6808.value;
        t1.m_dCode68100Amount += form->fld_6810.value;
        t1.m_dCode55070Amount += form->fld_5507.value;
        t1.m_dCode67650Amount += form->fld_6765.value;
    }

    const bool restricted = t1.fld_ws141_farmincome_section31.IsChecked()
        && -2500.0 - t1.m_dFarmingIncomeTotal >= 0.009;
    if (!restricted)
        t1.fld_ws141_farmincome_section31 = 0;
    t1.fld_141 = restrictedFarmLoss(t1.m_dFarmingIncomeTotal, restricted);

    for (TaxData_T2121New *form : formsOf<TaxData_T2121New>(person, 51)) {
        ++t1.m_nT5013FishingCount;
        form->fld_name = name;
        form->fld_SIN = sin;
        form->Calculate01();
        t1.fld_170 = t1.fld_170 + form->fld_inc_a.value;
        t1.fld_143 = t1.fld_143 + form->fld_9946.value;
        if (form->fld_ws_T4SlipIssued.IsChecked())
            t1.m_dFishingIncomeOnT4 += form->fld_9946.value;
        t1.m_dCode67650Amount += form->fld_6765.value;
        t1.m_dCode53450Amount += form->fld_5345.value;
        t1.m_dCode55070Amount += form->fld_5507.value;
        t1.m_dCode68080Amount += form->fld_6808.value;
        t1.m_dCode68100Amount += form->fld_6810.value;
    }

    for (TaxData_T2125_New *form : formsOf<TaxData_T2125_New>(person, 131)) {
        ++t1.m_nT5013CommissionCount;
        form->fld_name = name;
        form->fld_SIN = sin;
        form->m_postalCode = postCode;
        form->Calculate01();
        t1.fld_166 = t1.fld_166 + form->fld_8299.value;
        const double net = statementNet(*form, t1);
        t1.fld_139 = t1.fld_139 + net;
        if (form->fld_bPlacementAgencyIncome.IsChecked())
            t1.fld_ws_PlacementAgency_Income = t1.fld_ws_PlacementAgency_Income + net;
        addBusinessCodes(t1, form->m_wsBusiSales, true);
    }

    for (TaxData_T2125_New *form : formsOf<TaxData_T2125_New>(person, 125)) {
        ++t1.m_nT5013BusinessCount;
        form->fld_name = name;
        form->fld_SIN = sin;
        form->m_postalCode = postCode;
        form->Calculate01();
        const double net = statementNet(*form, t1);
        if (form->fld_IsBusiOrProf.value == 0) {
            t1.fld_162 = t1.fld_162 + form->fld_8299.value;
            t1.fld_135 = t1.fld_135 + net;
            addBusinessCodes(t1, form->m_wsBusiSales, true);
        } else if (form->fld_IsBusiOrProf.value == 1) {
            t1.fld_164 = t1.fld_164 + form->fld_8299.value;
            t1.fld_137 = t1.fld_137 + net;
            addBusinessCodes(t1, form->m_wsProfFee, false);
        }
        if (form->fld_bPlacementAgencyIncome.IsChecked())
            t1.fld_ws_PlacementAgency_Income = t1.fld_ws_PlacementAgency_Income + net;
    }

    double principalResidence = 0.0;
    for (ENUMTYPE_FORM formId : {147, 160}) {
        for (TaxData_T2091 *form : formsOf<TaxData_T2091>(person, formId)) {
            form->fld_Name = fullName;
            form->fld_sin = sin;
            form->Calculate01();
            principalResidence += form->fld_56.value;
            if (isNonZeroAmount(principalResidence))
                person.GetFormData(4, true);
        }
    }

    if (auto *t2017 = dynamic_cast<TaxData_T2017New *>(person.GetFormData(37, false)))
        t2017->Calculate01();
    if (auto *t1170 = dynamic_cast<TaxData_T1170 *>(person.GetFormData(113, false))) {
        t1170->Calculate01();
        t1.m_dCode67890Amount = t1170->m_totalGain50;
    } else {
        t1.m_dCode67890Amount = 0.0;
    }
    return principalResidence;
}

// Stage 12: Schedule 3 with its T1170 and T2017 inputs, then line 12700.
void postSchedule3(IndividualTaxData &person,
    TaxData_T1New &t1,
    CTaxData_Schedule_3 &sch3,
    double principalResidence)
{
    sch3.m_bDeceased = t1.IsDeceased();
    sch3.m_gainFromT2091 = principalResidence;
    if (auto *t1170 = dynamic_cast<TaxData_T1170 *>(person.GetFormData(113, false))) {
        sch3.fld_F68220T1170
            = isPositiveAmount(t1170->fld_share_col8_total.value) ? t1170->fld_68220.value : 0.0;
        sch3.fld_13200_fromT1170 = t1170->fld_share_col8_total;
        sch3.m_t1170Amount68230 = t1170->fld_68230.value;
        sch3.fld_F68240T1170
            = isPositiveAmount(t1170->fld_bond_col8_total.value) ? t1170->fld_68240.value : 0.0;
        sch3.fld_15300_fromT1170 = t1170->fld_bond_col8_total;
        sch3.m_t1170Amount68250 = t1170->fld_68250.value;
        sch3.fld_F68251T1170
            = isPositiveAmount(t1170->fld_land_col8_total.value) ? t1170->fld_68251.value : 0.0;
        sch3.fld_13800_fromT1170 = t1170->fld_land_col8_total;
        sch3.m_t1170Amount68252 = t1170->fld_68252.value;
    } else {
        sch3.fld_F68220T1170 = 0.0;
        sch3.fld_13200_fromT1170 = 0.0;
        sch3.m_t1170Amount68230 = 0.0;
        sch3.fld_F68240T1170 = 0.0;
        sch3.fld_15300_fromT1170 = 0.0;
        sch3.m_t1170Amount68250 = 0.0;
        sch3.fld_F68251T1170 = 0.0;
        sch3.fld_13800_fromT1170 = 0.0;
        sch3.m_t1170Amount68252 = 0.0;
    }
    sch3.fld_17800 = t1.fld_ws_217.fld_ws_217_2;
    auto *t2017 = dynamic_cast<TaxData_T2017New *>(person.GetFormData(37, false));
    sch3.fld_192 = t2017 != nullptr ? t2017->fld_6706.value : 0.0;
    sch3.CalculateBeforeLine193();
    sch3.CalculateToEnd();
    // A net capital loss reaches line 12700 only on a deceased person's return.
    const double gain = sch3.fld_19900.value + t1.m_dJointCapitalGainShare;
    t1.fld_127 = (isPositiveAmount(gain) || t1.IsDeceased()) ? gain : 0.0;
    t1.m_dForeclosureGain = sch3.getMortgageForClosureAndConditionSale();
    t1.m_dForeclosureGainForAge = t1.m_dForeclosureGain;
}

} // namespace

int IndividualTaxData::CalculateStep1(bool interviewChanged, int changedId)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    if (t1 == nullptr)
        return 0;
    int result = 0;
    const ENUMTYPE_PROVINCE jurisdiction = getProvince();
    const bool senior = t1->GetAge() >= 65;

    // Stage 1: jurisdiction schedules, correction, slip totals.
    const bool nonResident = jurisdiction == 14 || jurisdiction == 16;
    if (nonResident)
        GetFormData(167, true);
    else if (CTaxData_Form *schAB = GetFormData(167, false))
        RemoveFormData(schAB, true);
    if (jurisdiction == 16)
        GetFormData(168, true);
    else if (CTaxData_Form *schC = GetFormData(168, false))
        RemoveFormData(schC, true);

    for (STRUCT_FORMDATA_ITEM_2004 *entry : getFormList()) {
        entry->data->ValidateAndCorrect();
        entry->data->setMainTaxProvince(jurisdiction);
    }
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : getSlipList())
        entry->data->ValidateAndCorrect();
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : getNoteList())
        entry->data->Calculate02();

    if (jurisdiction >= 0 && jurisdiction < Global_Provs_Num)
        t1->fld_Province = Global_Provs_Info[jurisdiction].shortName;

    STRUCT_SLIPDATA_CALCULATION s;
    std::set<ENUMTYPE_FORM> formIds;
    PrepareSlipsBeforeCalculate(s, formIds);

    auto *sch3 = dynamic_cast<CTaxData_Schedule_3 *>(GetFormData(4, false));
    auto *sch4 = dynamic_cast<TaxData_Sch4 *>(GetFormData(5, false));
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(GetFormData(9, false));
    auto *t2222 = dynamic_cast<CTaxData_T2222 *>(GetFormData(49, false));
    auto *t2209 = dynamic_cast<TaxData_T2209_2036 *>(GetFormData(35, false));
    auto *t1032 = dynamic_cast<TaxData_T1032_New *>(GetFormData(118, false));

    // Stage 2: clearing.
    if (sch4 != nullptr) {
        sch4->fld_dividend_11 = 0.0;
        sch4->fld_noneligible_dividend_5 = 0.0;
        sch4->fld_interest_1 = 0.0;
        sch4->fld_interest_otherslip = 0.0;
        sch4->m_wsForeignSource.fld_foreginsource_fromslip = 0.0;
        sch4->m_wsCharge1.fld_carrycharge_slip = 0.0;
    }
    if (t2222 != nullptr) {
        t2222->fld_6757 = 0.0;
        t2222->fld_6759 = 0.0;
    }
    if (t2209 != nullptr) {
        t2209->fld_ws431.fld_ws_1_fromslip = 0.0;
        t2209->fld_ws433.fld_ws_nbincome_fromslip = 0.0;
        t2209->fld_ws_434.fld_ws_4_fromslip = 0.0;
        t2209->fld_ws_439.fld_ws_bsincome_fromslip = 0.0;
    }
    if (!t1->CanClaimSpouse() && !t1->canClaimSch2() && !t1->canClaimT1032())
        t1->clearSpouseInfo();

    t1->m_dPensionTaxDeducted = s.pensionTaxDeducted;
    t1->fld_ws_10400.fld_ws_104_fromslip_other = 0.0;
    t1->fld_ws_10400.fld_ws_104_fromslip_wagelossrep = 0.0;
    t1->fld_ws_13000.fld_ws_fromslip_130 = 0.0;
    t1->fld_206 = 0.0;
    t1->fld_ws_medexp_fromslip = 0.0;
    t1->fld_ws_207.fld_ws_207_fromslip = 0.0;
    t1->fld_ws_23200.fld_ws_232_otherslips_forms = 0.0;
    t1->fld_ws_43700.fld_ws437_otherthan_quebec = 0.0;
    t1->fld_ws_43700.fld_ws_5349 = 0.0;
    t1->fld_ws_43700.fld_ws_5350 = 0.0;
    t1->fld_ws_11500.fld_ws_115_fromOtherSlip = 0.0;
    t1->fld_ws_11500.fld_ws_9907 = 0.0;
    t1->fld_ws_6782 = 0.0;
    t1->fld_ws_6783 = 0.0;
    t1->fld_ws_6784 = 0.0;
    t1->fld_ws_6786 = 0.0;
    t1->m_dCode53450Amount = 0.0;
    t1->m_dCode53540Amount = 0.0;
    t1->m_dCode53650Amount = 0.0;
    t1->m_dCode55070Amount = 0.0;
    t1->m_dCode68080Amount = 0.0;
    t1->m_dCode67890Amount = 0.0;
    t1->m_dFishingIncomeOnT4 = 0.0;

    t1->m_nInfirmDependants18Plus = 0;
    t1->m_nChildrenUnder18 = 0;
    t1->m_nInfirmDependants = 0;
    if (DependantInfoStruct *deps = getDepInfo()) {
        for (int i = 0; i < deps->GetSize(); ++i) {
            const _OneDependantInfoStru *row = deps->GetAt(i);
            if (row == nullptr || !row->IsInUse() || !row->IsInfirmOrDisabled())
                continue;
            ++t1->m_nInfirmDependants;
            if (row->GetAge() >= 18)
                ++t1->m_nInfirmDependants18Plus;
        }
        t1->m_nChildrenUnder18 = deps->GetDepChildrenNumberBetweenAges(0, 18);
    }

    t1->m_bHasT1139 = false;
    t1->m_dT1139Amount9900 = 0.0;
    t1->m_dT1139Amount9901 = 0.0;
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = 0.0;
    if (sch9 != nullptr) {
        sch9->fld_ws_1.fld_1_fromslip = 0.0;
        sch9->fld_ws_32900.fld_329_fromslip = 0.0;
    }
    if (auto *sch6 = dynamic_cast<TaxData_Sch6 *>(GetFormData(119, false)))
        sch6->setACWBAmounts(s.RC210_box10, s.RC210_box11);
    t1->fld_418 = 0.0;

    // Stage 3: RC62, T3 and T4 slips.
    t1->fld_ws_11700.fld_UCCB_FromRC62 = s.RC62_box10;
    t1->fld_ws_213.fld_ws_213_rc62 = s.RC62_box12;
    t1->m_dT3BusinessIncome = s.T3_box24_notT2125;
    if (sch4 != nullptr) {
        sch4->m_t3Box25Income = s.T3_box25;
        sch4->fld_interest_otherslip = sch4->fld_interest_otherslip + s.T3_box25;
        sch4->fld_noneligible_dividend_5 = sch4->fld_noneligible_dividend_5 + s.T3_box32;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T3_box50;
    }
    if (sch3 != nullptr) {
        sch3->fld_17600 = s.T3_box21LessBox30 - s.T3_box37;
        sch3->m_bLine17600FromSlip = s.T3_hasBox21;
    }
    if (auto *t936 = dynamic_cast<TaxData_T936New *>(GetFormData(32, false))) {
        t936->fld_T3_box21 = s.T3_box21;
        t936->fld_T3_box30 = s.T3_box30;
    }
    double other130 = s.T3_box26LessBox31 + s.T3_box22;
    // Only the part of a T3 box 35 amount above 10000 is taxable.
    if (s.T3_box35 - 10000.0 >= 0.009)
        other130 += s.T3_box35 - 10000.0;
    t1->fld_ws_13000.fld_ws_fromslip_130 = other130;
    t1->fld_ws_11500.fld_ws_115_fromOtherSlip
        = t1->fld_ws_11500.fld_ws_115_fromOtherSlip + s.T3_box31;
    if (t2209 != nullptr) {
        t2209->fld_ws433.fld_ws_nbincome_fromslip
            = t2209->fld_ws433.fld_ws_nbincome_fromslip + s.T3_box25_withBox34;
        t2209->fld_ws431.fld_ws_1_fromslip = t2209->fld_ws431.fld_ws_1_fromslip + s.T3_box34;
        t2209->fld_ws_439.fld_ws_bsincome_fromslip
            = t2209->fld_ws_439.fld_ws_bsincome_fromslip + s.T3_box24;
        t2209->fld_ws_434.fld_ws_4_fromslip = t2209->fld_ws_434.fld_ws_4_fromslip + s.T3_box33;
    }
    t1->m_dCode53650Amount += s.T3_box26_53650;
    t1->fld_456 = s.T3_box38;

    t1->fld_ws_10400.fld_ws_104_box30_t4 = s.T4_box30;
    t1->fld_ws_101 = s.T4_box14 - s.T4_box30;
    t1->fld_102 = s.T4_box42;
    t1->fld_ws_13000.fld_ws_fromslip_130
        = t1->fld_ws_13000.fld_ws_fromslip_130 + s.T4_box66 + s.T4_box67;
    t1->fld_206 = t1->fld_206 + s.T4_box52;
    t1->fld_ws_207.fld_ws_207_fromslip = t1->fld_ws_207.fld_ws_207_fromslip + s.T4_box20;
    t1->fld_ws_212.fld_ws_212fromT4 = s.T4_box44;
    t1->fld_244 = s.T4_box43;
    t1->fld_ws_medexp_fromslip = t1->fld_ws_medexp_fromslip + s.T4_box85_claimed;
    t1->m_dCode67910Amount = s.T4_box39;
    t1->fld_ws_24900.fld_ws_249_from_slip = s.T4_box41 + s.T4_box39;
    t1->m_dCode53450Amount += s.T4_box66_67_taxedWithoutBox14;
    t1->fld_ws_43700.fld_ws_5349 = t1->fld_ws_43700.fld_ws_5349 + s.T4_quebecTax;
    t1->fld_ws_43700.fld_ws_5350 = t1->fld_ws_43700.fld_ws_5350 + s.T4_QCIncomeWithQuebecTax;
    t1->fld_ws_43700.fld_ws437_otherthan_quebec
        = t1->fld_ws_43700.fld_ws437_otherthan_quebec + s.T4_box22;
    t1->fld_bIndianAct = s.hasIndianExemptIncome ? 1 : 0;
    t1->m_dExemptIndianIncome = s.T4_box71 + s.T4_box88;
    t1->fld_5378 = 0.0;
    t1->m_bHasFisherT4 = s.T4_hasFisher;
    t1->fld_ws_5347 = s.T4_code11Income + s.T4_box71 + s.T4_code12Income + s.T4_code13Income;

    // Stage 4: T90, income exempt under the Indian Act.
    CTaxData_Form *t90Form = GetFormData(171, false);
    if (isPositiveAmount(s.T4_box71) || t1->fld_bIndianAct.IsChecked()) {
        if (t90Form == nullptr) {
            t90Form = GetFormData(171, true);
            if (t90Form != nullptr)
                ++result;
        }
        if (t90Form != nullptr)
            t90Form->setKeepFlag(true);
    } else if (t90Form != nullptr) {
        t90Form->setKeepFlag(false);
    }
    auto *t90 = dynamic_cast<TaxData_T90 *>(t90Form);
    if (t90 != nullptr) {
        t90->fld_Box71T4 = s.T4_box71;
        t90->fld_PensionBenefits = s.T4AP_box20_indian;
    }

    // Stage 5: CPP/QPP facts.
    t1->m_dQPPContributions = s.T4_box17;
    t1->m_bSelfEmploymentCPPFlag = !isNonZeroAmount(s.T4_box16) && !isNonZeroAmount(s.T4_box26_CPP);
    if (auto *sch13 = dynamic_cast<TaxData_Sch13 *>(GetFormData(139, false))) {
        if (!sch13->fld_5478_overwrite.IsChecked())
            sch13->fld_5478 = s.T4_box24;
    }
    if (t2222 != nullptr) {
        t2222->fld_6757 = t2222->fld_6757 + s.T4_box31_zoneA;
        t2222->fld_6759 = t2222->fld_6759 + s.T4_box31_zoneB;
    }
    if (auto *t1223 = dynamic_cast<CTaxData_T1223 *>(GetFormData(103, false)))
        t1223->m_dPartAAmount = s.T4_box30;
    if (auto *cpt20 = dynamic_cast<TaxData_CPT20_New *>(GetFormData(57, false))) {
        cpt20->clearEntry();
        int n = 0;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : getSlipList()) {
            if (entry->type != 1 || n == 6)
                continue;
            auto *t4 = dynamic_cast<CSlipData_T4 *>(entry->data);
            if (t4 == nullptr)
                continue;
            const double earnings
                = isNonZeroAmount(t4->box_26.value) ? t4->box_26.value : t4->box_14.value;
            cpt20->setEntryN(++n, earnings, t4->box_16.value, t4->box_17.value);
        }
    }
    if (auto *t691 = dynamic_cast<TaxData_T691New *>(GetFormData(31, false)))
        t691->fld_37 = s.T4_box41;
    if (isPositiveAmount(s.T4_box26_QPP) || isPositiveAmount(s.T4_box17))
        t1->m_nPensionPlanKind = 2;
    else if (isPositiveAmount(s.T4_box26_CPP) || isPositiveAmount(s.T4_box16))
        t1->m_nPensionPlanKind = 1;
    else
        t1->m_nPensionPlanKind = 0;
    result += _autoCreateSch8RC381(t1->m_nPensionPlanKind);

    const bool hasLine10100 = isNonZeroAmount(t1->fld_101.value);
    const int nonQppT4 = s.getNonQPPT4Count();
    const int qppT4 = s.getT4Count() - nonQppT4;
    const bool placementAgency = s.T4_hasCode11 || s.T4_hasCode12 || s.T4_hasCode13;
    if (auto *rc381 = dynamic_cast<TaxData_RC381 *>(GetFormData(148, false))) {
        rc381->fld_CPPPaid = s.T4_box16;
        rc381->fld_QPPPaid = s.T4_box17;
        rc381->m_hasEmploymentIncome = hasLine10100;
        rc381->m_hasCppExemptT4 = s.T4_cppExemptOnCPP;
        rc381->m_hasQppExemptT4 = s.T4_cppExemptOnQPP;
        rc381->m_nonQppT4Count = nonQppT4;
        rc381->m_qppT4Count = qppT4;
        rc381->fld_HasPlacementAgencyIncome = placementAgency ? 1 : 0;
    }
    if (auto *sch8 = dynamic_cast<TaxData_Sch8_14 *>(GetFormData(150, false))) {
        sch8->fld_CPPPaid = s.T4_box16;
        sch8->m_hasCppExemptT4 = s.T4_cppExemptOnCPP;
        sch8->m_nonQppT4Count = nonQppT4;
        sch8->m_qppT4Count = qppT4;
        sch8->m_hasEmploymentIncome = hasLine10100;
        sch8->fld_HasPlacementAgencyIncome = placementAgency ? 1 : 0;
    }
    if (auto *t2204 = dynamic_cast<TaxData_T2204_New *>(GetFormData(23, false))) {
        t2204->fld_part2_1 = s.T4_box24;
        t2204->fld_part2_PremiumDeducted1 = s.T4_box18 + s.T4_box55;
        t2204->m_insurableEarnings = s.T4_box24;
        t2204->m_ppipPremiums = s.T4_box55;
        t2204->m_allT4EIExempt = s.getT4Count() > 0 ? s.T4_allEIExempt : false;
        t2204->m_hasQuebecEmployment
            = isPositiveAmount(s.T4_box14_QC) || isPositiveAmount(s.T4_box17);
    }
    if (sch9 != nullptr) {
        sch9->fld_ws_32900.fld_329_fromslip
            = sch9->fld_ws_32900.fld_329_fromslip + s.T4_box46Government;
        sch9->fld_ws_1.fld_1_fromslip
            = sch9->fld_ws_1.fld_1_fromslip + s.T4_box46 - s.T4_box46Government;
    }
    auto *t1212 = dynamic_cast<TaxData_T1212New *>(GetFormData(18, false));
    if (t1212 != nullptr)
        t1->fld_ws_101 = t1->fld_ws_101 + t1212->fld_6521.value;
    if (t1->fld_ws_b31220.IsChecked() || t1->fld_ws_b31240.IsChecked())
        t1->fld_ws_101 = t1->fld_ws_101 + s.T4_box87;

    // Stage 6: RRIF, investment and employment-insurance slips.
    auto &ws115 = t1->fld_ws_11500;
    auto &ws130 = t1->fld_ws_13000;
    auto &ws232 = t1->fld_ws_23200;
    auto &ws437 = t1->fld_ws_43700;
    auto &ws104 = t1->fld_ws_10400;
    ws115.fld_ws_115_fromOtherSlip = ws115.fld_ws_115_fromOtherSlip + s.T4RIF_box22_spouseDeath;
    ws115.fld_ws_9907
        = ws115.fld_ws_9907 + s.T4RIF_box16_spouseDeathOr65 + s.T4RIF_box20_spouseDeathOr65;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4RIF_box22_negative;
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T4RIF_box16_other + s.T4RIF_box18
        + s.T4RIF_box20_other + s.T4RIF_box22;
    t1->fld_ws_43700.fld_ws_5349 = t1->fld_ws_43700.fld_ws_5349 + s.T4RIF_quebecTax;
    t1->fld_ws_43700.fld_ws_5350 = t1->fld_ws_43700.fld_ws_5350 + s.T4RIF_box16_QCTaxed;
    t1->m_dCode53450Amount += s.T4RIF_amountsWithTax;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T4RIF_box28;

    if (sch4 != nullptr)
        postT5PayerLines(*this, *sch4);

    if (t2209 != nullptr) {
        t2209->fld_ws431.fld_ws_1_fromslip = t2209->fld_ws431.fld_ws_1_fromslip + s.T5_box16;
        t2209->fld_ws433.fld_ws_nbincome_fromslip
            = t2209->fld_ws433.fld_ws_nbincome_fromslip + s.T5_box15;
    }
    ws104.fld_ws_104_fromslip_other = ws104.fld_ws_104_fromslip_other + s.T5_box17_workOrInvention;
    if (sch4 != nullptr) {
        sch4->m_wsForeignSource.fld_foreginsource_fromslip
            = sch4->m_wsForeignSource.fld_foreginsource_fromslip + s.T5_box15;
        sch4->fld_interest_otherslip = sch4->fld_interest_otherslip + s.T5_box17_other;
    }
    ws115.fld_ws_9907 = ws115.fld_ws_9907 + s.T5_box19_spouseDeceasedOr65;
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T5_box18;
    if (sch4 != nullptr) {
        sch4->m_t5BankInterest = s.T5_box9909;
        sch4->m_t5BondInterest = s.T5_box9910;
        sch4->m_t5TrustInterest = s.T5_box9911;
        sch4->m_t5MortgageInterest = s.T5_box9912;
        sch4->fld_interest_1 = s.T5_box9909 + s.T5_box9910 + s.T5_box9911 + s.T5_box9912
            + s.T5_box14 + s.T5_box19_other;
    }

    t1->fld_ws_ei_repay_rate = s.T4E_box7;
    t1->fld_5065 = s.T4E_box17;
    t1->fld_5533 = s.T4E_box33;
    t1->fld_119 = s.T4E_box14LessBox18;
    if (s.T4E_box36 + s.T4E_box37 > t1->fld_11905.value)
        t1->fld_11905 = s.T4E_box36 + s.T4E_box37;
    t1->fld_ws_25600.fld_ws256_from_slipT4Ebox21 = s.T4E_box21;
    ws232.fld_ws_232_5479 = s.T4E_box30;
    t1->fld_ws_43700.fld_ws_5349 = t1->fld_ws_43700.fld_ws_5349 + s.T4E_box23;
    t1->fld_ws_43700.fld_ws_5350 = t1->fld_ws_43700.fld_ws_5350 + s.T4E_box14LessBox18_withBox23;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4E_box30_F23210;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T4E_box22 + s.T4E_box24;
    t1->m_dCode53450Amount += s.T4E_box14_withTax;
    t1->fld_5378 = t1->fld_5378 + s.T4E_box18_indian;
    if (t90 != nullptr)
        t90->m_dExemptEIBenefits = s.T4E_box18_indian;

    // Stage 7: pooled registered pension plans.
    t1->fld_20810 = s.PRPP_employer;
    if (isPositiveAmount(s.PRPP_employeeCurYear) || isPositiveAmount(s.PRPP_employeePriorYear))
        GetFormData(7, true);
    auto *sch7 = dynamic_cast<TaxData_Sch7 *>(GetFormData(7, false));
    if (sch7 != nullptr) {
        sch7->fld_prpp_2 = s.PRPP_employeePriorYear;
        sch7->fld_prpp_3 = s.PRPP_employeeCurYear;
    }
    if (isPositiveAmount(s.PRPP_employeeExemptCurYear)
        || isPositiveAmount(s.PRPP_employeeExemptPriorYear))
        GetFormData(149, true);
    if (auto *rc383 = dynamic_cast<TaxData_RC383 *>(GetFormData(149, false))) {
        if (s.T4_box71 > rc383->fld_5875.value)
            rc383->fld_5875 = s.T4_box71;
        if (s.T4_box88 > rc383->fld_5875.value)
            rc383->fld_5875 = s.T4_box88;
        rc383->fld_Line4 = s.PRPP_employeeExemptPriorYear;
        rc383->fld_Line5 = s.PRPP_employeeExemptCurYear;
        rc383->Calculate01();
    }

    // Stage 8: RRSP, OAS, CPP/QPP benefit and T4A slips.
    auto &ws129 = t1->fld_ws_129;
    t1->fld_ws_31400.fld_ws314_7 = s.T4RSP_box16_spouseDeath;
    ws129.fld_ws_9908 = s.T4RSP_box16_other + s.T4RSP_box16_spouseDeath;
    if (!senior) {
        t1->m_dTreatyExemptFromDriver = s.T4RSP_box16_other;
    } else {
        t1->m_dTreatyExemptFromDriver = 0.0;
        t1->fld_ws_31400.fld_ws314_7 = t1->fld_ws_31400.fld_ws314_7 + s.T4RSP_box16_other;
    }
    ws129.fld_ws_129_otherslip = s.T4RSP_box18 + s.T4RSP_box20 + s.T4RSP_box22 + s.T4RSP_box26
        + s.T4RSP_box28 + s.T4RSP_box34;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T4RSP_box30;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4RSP_box28_negative;
    if (sch7 != nullptr) {
        sch7->fld_247 = s.T4RSP_box27;
        sch7->fld_263 = s.T4RSP_box25;
    }
    auto *t2205 = dynamic_cast<CTaxData_T2205 *>(GetFormData(124, false));
    if (t2205 != nullptr)
        t2205->fld_SpousalRRSP = s.T4RSP_spousalAmounts;
    t1->fld_113 = s.T4AOAS_box18;
    ws232.fld_ws_232_5351 = s.T4AOAS_box20;
    t1->fld_146 = s.T4AOAS_box21;
    t1->fld_114 = s.T4AP_box20LessBox18;
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T4AP_box18;
    t1->fld_11410 = s.T4AP_box16;
    t1->fld_ws_5555 = s.T4AP_maxBox21;
    t1->fld_ws_5540 = s.T4AP_maxBox23;
    t1->fld_ws_5566 = s.T4AP_box14;
    t1->m_bFirstYearRetirement = s.T4AP_firstYearRetirement;
    t1->m_dCode53450Amount += s.T4AP_box18_nonZero;
    ws437.fld_ws437_otherthan_quebec
        = ws437.fld_ws437_otherthan_quebec + s.T4AOAS_box22 + s.T4AOAS_box23 + s.T4AP_box22;
    t1->fld_ws_43700.fld_ws_5349 = t1->fld_ws_43700.fld_ws_5349 + s.T4AP_quebecTax;
    t1->fld_ws_43700.fld_ws_5350 = t1->fld_ws_43700.fld_ws_5350 + s.T4AP_box20_QCTaxed;
    t1->fld_5378 = t1->fld_5378 + s.T4AP_box20_indian;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4AP_box20_indian;

    ws115.fld_ws_9907 = ws115.fld_ws_9907 + s.T4A_box24_spouseDeathOr65;
    ws115.fld_115_box16_t4a = s.T4A_box16;
    t1->fld_125 = s.T4A_box131;
    ws104.fld_ws_104_fromslip_wagelossrep = ws104.fld_ws_104_fromslip_wagelossrep + s.T4A_box107;
    ws104.fld_ws_104_fromslip_other = ws104.fld_ws_104_fromslip_other + s.T4A_box104LessResearch
        + s.T4A_box118 + s.T4A_box119 + s.T4A_box127 + s.T4A_box132 + s.T4A_box152 + s.T4A_box156;
    ws115.fld_ws_115_fromOtherSlip = ws115.fld_ws_115_fromOtherSlip + s.T4A_box133_spouseDeathOr65
        + s.T4A_box194_spouseDeathOr65;
    ws104.fld_ws_9916 = s.T4A_wageLossPremium;
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T4A_box18 + s.T4A_box24_other
        + s.T4A_box28 + s.T4A_box30 + s.T4A_box40 + s.T4A_box42 + s.T4A_box109 + s.T4A_box117
        + s.T4A_box123 + s.T4A_box125 + s.T4A_box129 + s.T4A_box130 + s.T4A_box133_other
        + s.T4A_box134 + s.T4A_box136 + s.T4A_box150 + s.T4A_box154 + s.T4A_box194_other
        + s.T4A_box197 + s.T4A_box198 + s.T4A_box199 + s.T4A_box200 + s.T4A_box202 + s.T4A_box203
        + s.T4A_box204 + s.T4A_box205 + s.T4A_box211;
    t1->fld_ws_medexp_fromslip = t1->fld_ws_medexp_fromslip + s.T4A_box135_claimed;
    if (auto *t1172 = dynamic_cast<TaxData_T1172New *>(GetFormData(17, false)))
        t1172->fld_T4A_box40 = s.T4A_box40;
    ws232.fld_ws_232_otherslips_forms = ws232.fld_ws_232_otherslips_forms + s.T4A_box201;
    ws130.fld_ws_fromslip_130_crb = s.T4A_box202;
    ws130.fld_ws_fromslip_130_crsb = s.T4A_box203;
    ws130.fld_ws_fromslip_130_crcb = s.T4A_box204;
    t1->fld_13010 = s.T4A_box105_taxable;
    t1->m_dCode53450Amount += s.T4A_incomeWithTax;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T4A_box22;
    t1->fld_206 = t1->fld_206 + s.T4A_box34;
    t1->fld_ws_207.fld_ws_207_fromslip = t1->fld_ws_207.fld_ws_207_fromslip + s.T4A_fnRPP;
    const bool t1032Pensioner = t1032 != nullptr && senior && t1032->fld_IsPensioner.value == 0;
    if (t1032Pensioner)
        t1032->fld_68025 = s.T4A_box128;
    if (t2222 != nullptr) {
        t2222->fld_6757 = t2222->fld_6757 + s.T4A_box124_zoneA;
        t2222->fld_6759 = t2222->fld_6759 + s.T4A_box124_zoneB;
    }
    if (t90 != nullptr)
        t90->m_dExemptEIBenefits += s.T4A_box197_203_indian;

    // Stage 9: FHSA, non-resident, tuition, transit and other slips.
    if (auto *sch15 = dynamic_cast<TaxData_Sch15 *>(GetFormData(205, false))) {
        sch15->fld_T4FHSA_box18 = s.T4FHSA_box18;
        sch15->fld_T4FHSA_box38 = s.T4FHSA_box38;
        sch15->fld_T4FHSA_RRSPTransfers = s.T4FHSA_box32 + s.T4FHSA_box34;
        sch15->fld_T4FHSA_box36 = s.T4FHSA_box36;
        sch15->fld_T4FHSA_box20 = s.T4FHSA_box20;
    }
    t1->fld_12906 = s.T4FHSA_box24 + s.T4FHSA_box28;
    t1->fld_12905 = s.T4FHSA_box22 + s.T4FHSA_box26;
    const bool fhsaTaxed = isPositiveAmount(s.T4FHSA_box30);
    if (fhsaTaxed)
        t1->m_dCode53450Amount += s.T4FHSA_box22 + s.T4FHSA_box26 + s.T4FHSA_box24 + s.T4FHSA_box28;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.NR4_box17 + s.NR4_box27
        + (fhsaTaxed ? s.T4FHSA_box30 : 0.0);
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.NR4_box16 + s.NR4_box26;
    if (auto *sch11 = dynamic_cast<TaxData_Sch11 *>(GetFormData(11, false))) {
        if ((isPositiveAmount(s.T2202_partTimeMonths)
                && !sch11->fld_overwrite_ColBMonth.IsChecked())
            || s.T2202_partTimeMonths > sch11->fld_ColB_Month.value)
            sch11->fld_ColB_Month = s.T2202_partTimeMonths;
        if ((isPositiveAmount(s.T2202_fullTimeMonths)
                && !sch11->fld_overwrite_ColCMonth.IsChecked())
            || s.T2202_fullTimeMonths > sch11->fld_ColC_Month.value)
            sch11->fld_ColC_Month = s.T2202_fullTimeMonths;
        const double fees = s.T2202_feesOtherSessions + s.T2202_feesPartTimeSessions;
        if (fees > sch11->fld_320.value)
            sch11->fld_320 = fees;
    }
    t1->fld_ws_14400.fld_ws_144_slip = s.T5007_box10;
    t1->fld_5378 = t1->fld_5378 + s.T5007_box10_indian;
    t1->fld_ws_14500.fld_ws_145_slip = s.T5007_box11;
    t1->m_bT5007ManitobaHasBox11 = s.T5007_MB_hasBox11;
    t1->m_dT5007ManitobaMinBox14 = s.T5007_MB_minBox14;
    if (sch9 != nullptr)
        sch9->fld_ws_1.fld_1_fromslip = sch9->fld_ws_1.fld_1_fromslip + s.T4A_box46;
    t1->fld_ws_41300.fld_413_fromT5006 = s.T5006_box10LessAssisted + s.T5006_box8LessAssisted;
    t1->fld_6820 = s.T5006_box11;
    t1->fld_418 = t1->fld_418 + s.T5006_box11;
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T5013_box70;
    t1->fld_ws_12200.fld_partnership_specify_1 = "Partnership Income/Loss from T5013 slip";
    t1->fld_ws_12200.fld_partnership_1
        = s.T5013_box101 + s.T5013_box103 + s.T5013_box104 + s.T5013_box23;
    if (sch4 != nullptr) {
        sch4->m_wsForeignSource.fld_foreginsource_fromslip
            = sch4->m_wsForeignSource.fld_foreginsource_fromslip + s.T5013_box146_foreign;
        sch4->fld_interest_otherslip
            = sch4->fld_interest_otherslip + s.T5013_box55 + s.T5013_box50 + s.T5013_box146;
        sch4->fld_noneligible_dividend_5 = sch4->fld_noneligible_dividend_5 + s.T5013_box51_1;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T5013_box52_1;
        sch4->m_wsCharge1.fld_carrycharge_slip = s.T5013_box57 + s.T5013_box210;
    }
    t1->m_dCode53540Amount += s.T5013_box108;
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T5013_box114;
    t1->fld_ws_25100.fld_251_fromslip = s.T5013_box109;
    t1->fld_47555 = s.T5013_box236;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T5013_box168;
    if (t2209 != nullptr) {
        t2209->fld_ws431.fld_ws_1_fromslip = t2209->fld_ws431.fld_ws_1_fromslip + s.T5013_box171;
        t2209->fld_ws_434.fld_ws_4_fromslip = t2209->fld_ws_434.fld_ws_4_fromslip + s.T5013_box172;
    }
    if (sch4 != nullptr) {
        sch4->fld_noneligible_dividend_5 = sch4->fld_noneligible_dividend_5 + s.T4PS_box25;
        sch4->fld_dividend_11 = sch4->fld_dividend_11 + s.T4PS_box31;
    }
    if (sch3 != nullptr)
        sch3->fld_ws_174_fromslips = sch3->fld_ws_174_fromslips + s.T4PS_box34;
    ws104.fld_ws_104_fromslip_other = ws104.fld_ws_104_fromslip_other + s.T4PS_box35;
    if (t2209 != nullptr) {
        t2209->fld_ws431.fld_ws_1_fromslip = t2209->fld_ws431.fld_ws_1_fromslip + s.T4PS_box39;
        t2209->fld_ws433.fld_ws_nbincome_fromslip
            = t2209->fld_ws433.fld_ws_nbincome_fromslip + s.T4PS_box37 + s.T4PS_box38;
    }
    ws130.fld_ws_fromslip_130 = ws130.fld_ws_fromslip_130 + s.T4ARCA_box14 + s.T4ARCA_box16
        + s.T4ARCA_box18 + s.T4ARCA_box20;
    ws437.fld_ws437_otherthan_quebec = ws437.fld_ws437_otherthan_quebec + s.T4ARCA_box22;
    if (t1032Pensioner)
        t1032->fld_68026 = s.T4ARCA_box17;

    // Stage 10: pension splitting, interview data and identification.
    _calculateT1032_step1();
    if (interviewChanged) {
        for (STRUCT_WIZDATA_ITEM_2004 *entry : getWizList())
            entry->data->Calculate02();
        ReadDataFromWizards(changedId);
    }
    t1->fld_DiscounterNumber = "";
    t1->fld_bSetStatus = CPreparerSettings::instance().number("OverwriteStatus") != 0 ? 1 : 0;
    t1->m_dCode67650Amount = s.T5003_box11 + ws232.fld_ws_232_6765.value;
    t1->m_dCode68100Amount = s.T4A_box24_6810 + s.T4A_box28_6810 + s.T3_box26_6810
        + ws130.fld_ws_other_130_6810.value + t1->fld_ws_25100.fld_ws_6810_from251.value;
    t1->m_dCode68110Amount = s.T4A_box28_6811 + ws130.fld_ws_other_130_6811.value;
    t1->m_dCode5365Amount = s.T3_box21_5365;

    t1->fld_160 = 0.0;
    t1->fld_126 = 0.0;
    t1->fld_ws_PlacementAgency_Income = 0.0;
    t1->fld_164 = 0.0;
    t1->fld_137 = 0.0;
    t1->fld_166 = 0.0;
    t1->fld_139 = 0.0;
    t1->fld_168 = 0.0;
    t1->fld_141 = 0.0;
    t1->fld_170 = 0.0;
    t1->fld_143 = 0.0;
    t1->m_dFarmingIncomeTotal = 0.0;
    t1->fld_162 = t1->m_dT3BusinessIncome;
    t1->fld_135 = t1->m_dT3BusinessIncome;
    t1->CalculateLine213ByWorkSheet();
    t1->m_nT5013RentalCount = 0;
    t1->m_nT5013BusinessCount = 0;
    t1->m_nT5013ProfessionalCount = 0;
    t1->m_nT5013FarmingCount = 0;
    t1->m_nT5013CommissionCount = 0;
    t1->m_nT5013FishingCount = 0;
    t1->m_dPartnershipIncomeNotForCPP = 0.0;

    // Stage 11: income statements.
    const double principalResidence = postStatements(*this, *t1);

    // Stage 12: Schedule 3 and line 12700 (a Schedule 3 made by stage 11 counts from the next
    // pass on).
    if (sch3 != nullptr)
        postSchedule3(*this, *t1, *sch3, principalResidence);
    else {
        t1->m_dForeclosureGain = 0.0;
        t1->m_dForeclosureGainForAge = 0.0;
        t1->fld_127 = t1->m_dJointCapitalGainShare;
    }
    auto &ws122 = t1->fld_ws_12200;
    t1->m_dCode53540Amount += ws122.fld_122_5354.value;
    t1->m_dCode67650Amount += ws122.fld_122_6765.value;
    t1->fld_ws_6784 = t1->fld_ws_6784 + ws122.fld_122_6784.value;

    // Stage 13: Schedule 4 into the T1.
    if (sch4 != nullptr) {
        sch4->Calculate01();
        t1->fld_12010 = sch4->fld_Line180;
        t1->fld_12000 = sch4->fld_dividend;
        t1->fld_121 = sch4->fld_interest + t1->m_dJointInterestShare;
        t1->fld_221 = sch4->fld_22100;
        t1->fld_ws_6782 = t1->fld_ws_6782 + sch4->fld_221_6782.value;
        t1->fld_ws_6784 = t1->fld_ws_6784 + sch4->fld_221_6784.value;
        t1->fld_ws_6786 = t1->fld_ws_6786 + sch4->fld_221_6786.value;
        t1->m_dCode67650Amount += sch4->fld_221_6765.value;
    } else {
        t1->fld_12010 = 0.0;
        t1->fld_12000 = 0.0;
        t1->fld_122 = 0.0;
        t1->fld_221 = 0.0;
        t1->fld_121 = t1->m_dJointInterestShare;
    }

    // Stage 14: T2205, amounts of a spouse's registered plans.
    if (t2205 != nullptr) {
        CString fullName;
        t1->ConstructFullName(fullName);
        t2205->fld_TaxYear = "2023";
        t2205->fld_Name = fullName;
        t2205->fld_SIN = t1->fld_SinNum.value;
        t2205->fld_SpouseSIN = t1->fld_SinNumOfSpouse.value;
        t2205->Calculate01();
        ws129.fld_ws_129_fromT2205 = -t2205->fld_SplitAmount.value;
        if (senior)
            ws115.fld_ws_115_T2205 = ws115.fld_ws_115_T2205 + t2205->fld_HolderAmount.value;
        else
            ws130.fld_ws_130_T2205 = ws130.fld_ws_130_T2205 + t2205->fld_HolderAmount.value;
    }
    return result;
}

// Calculation steps 2 to 5 of one person: income, deductions and credit inputs (steps 2 and 3);
// federal tax, provincial tax, credits, balance and the closing forms (steps 4 and 5).

namespace {

double positivePart(double value)
{
    return value >= 0.009 ? value : 0.0;
}

// An income or loss amount as the (income, loss) pair of a statement column: a loss is positive.
void splitIncomeLoss(double amount, double &income, double &loss)
{
    if (amount >= 0.0) {
        income = amount;
        loss = 0.0;
    } else {
        income = 0.0;
        loss = -amount;
    }
}

CString addressWithoutPostcode(const TaxData_T1New &t1)
{
    CString address;
    t1.GetFullAddressWithoutPostcode(0, address);
    return address;
}

CString fullName(const TaxData_T1New &t1)
{
    CString name;
    t1.ConstructFullName(name);
    return name;
}

// The CPP/QPP forms of step 2: months, the pension-plan kind, RC381 or Schedule 8.
void calculateCppQppBlock(IndividualTaxData &person,
    TaxData_T1New &t1,
    const STRUCT_SLIPDATA_CALCULATION &slips,
    double selfEmployment,
    double partnership)
{
    const int excludedMonths = int(slips.T4AP_maxBox21_QPP);
    const int beforePensionMonths = int(slips.T4AP_maxBox23_QPP);
    int cppMonths = person.GetCPPMonths(beforePensionMonths, excludedMonths);
    const int qppMonths = person.GetQPPMonths(beforePensionMonths, excludedMonths);

    auto *cpt20 = formOf<TaxData_CPT20_New>(person, 57);
    const double elected373 = cpt20 ? cpt20->fld_F50373.value : 0.0;
    const double elected399 = cpt20 ? cpt20->fld_F50399.value : 0.0;

    // 1. Self-employment or an election brings in a CPP or QPP form.
    if ((t1.HasSelfEmploymentIncome() || (cpt20 && cpt20->hadElectedIncomeToPayCPP()))
        && t1.m_nPensionPlanKind != 2) {
        if (person.getProvince() == Province::QC && qppMonths > 0)
            t1.m_nPensionPlanKind = 2;
        else if (cppMonths >= 1 && person.getProvince() != Province::QC)
            t1.m_nPensionPlanKind = 1;
    }

    // 2. RC381: CPP and QPP together.
    auto *rc381 = formOf<TaxData_RC381>(person, 148);
    if (rc381) {
        rc381->m_cppMonths = cppMonths;
        rc381->m_qppMonths = qppMonths;
        rc381->m_selfEmpEarningsForCPP = selfEmployment;
        rc381->m_otherEarningsForCPP = partnership;
        rc381->m_cpt20EarningsNotOnT4 = elected373;
        rc381->m_cpt20EarningsOnT4 = elected399;
        rc381->m_isDeceased = t1.IsDeceased();
        rc381->m_cpt30AnswerNeeded = t1.isCPT30AnswerNeeded();
        rc381->m_line50372Allowed = t1.isField372Allowed(rc381->fld_iCPT30Filed.value);
        rc381->m_line50374Allowed = t1.isField374Allowed(rc381->fld_iCPT30Filed.value);
        rc381->mockCPPQPPMonthIfNeeded();
        if (t1.m_nPensionPlanKind == 2)
            cppMonths = int(rc381->fld_A.value);
    }

    // 3. Schedule 8: CPP only.
    auto *sch8 = formOf<TaxData_Sch8_14>(person, 150);
    if (sch8) {
        sch8->m_cppMonths = cppMonths;
        sch8->m_selfEmpEarningsForCPP = selfEmployment;
        sch8->m_otherEarningsForCPP = partnership;
        sch8->m_cpt20EarningsNotOnT4 = elected373;
        sch8->m_cpt20EarningsOnT4 = elected399;
        sch8->m_isDeceased = t1.IsDeceased();
        sch8->m_cpt30AnswerNeeded = t1.isCPT30AnswerNeeded();
        sch8->m_line50372Allowed = t1.isField372Allowed(sch8->fld_iCPT30Filed.value);
        sch8->m_line50374Allowed = t1.isField374Allowed(sch8->fld_iCPT30Filed.value);
        sch8->mockCPPQPPMonthIfNeeded();
        if (t1.m_nPensionPlanKind == 1)
            cppMonths = int(sch8->fld_A.value);
        sch8->m_firstYearRetirement = t1.m_bFirstYearRetirement;
        if (t1.m_bFirstYearRetirement) {
            sch8->m_monthsBeforePension = 12 - beforePensionMonths;
            sch8->m_t4EmploymentIncome = slips.T4_box14;
            sch8->m_disabilityMonths = excludedMonths;
            sch8->m_monthsAfterRuleK = t1.getBill51AmountK();
        }
    }

    // 4. The form of the pension-plan kind fills these lines again.
    t1.m_nCPPMonths = cppMonths;
    t1.fld_308 = 0.0;
    t1.fld_310 = 0.0;
    t1.fld_448 = 0.0;
    t1.fld_222 = 0.0;
    t1.fld_22215 = 0.0;
    t1.fld_421 = 0.0;

    // 5.
    if (rc381) {
        rc381->fld_50329 = person.getF50329(rc381->fld_MaxQppInc.value);
        rc381->fld_50339 = person.getF50339(rc381->fld_MaxCppInc.value);
        rc381->Calculate01();
    } else if (sch8) {
        sch8->fld_5549 = person.getF50339(sch8->fld_MaxCppInc.value);
        sch8->Calculate01();
    }
}

// Column n (1 to 9) of the T1A's income and loss pairs.
void setT1AColumn(TaxData_T1ANew &t1a, int n, double income, double loss)
{
    const QByteArray incomeKey = "fld_income_" + QByteArray::number(n);
    const QByteArray lossKey = "fld_loss_" + QByteArray::number(n);
    if (auto *field = dynamic_cast<CFloatField *>(t1a.FindField(incomeKey.constData())))
        *field = income;
    if (auto *field = dynamic_cast<CFloatField *>(t1a.FindField(lossKey.constData())))
        *field = loss;
}

} // namespace

int IndividualTaxData::_calculateStep2()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;

    // 1. Slip totals afresh, then total income.
    STRUCT_SLIPDATA_CALCULATION slips;
    std::set<ENUMTYPE_FORM> slipFormIds;
    PrepareSlipsBeforeCalculate(slips, slipFormIds);
    t1->CalculateTotalIncome(true);

    // 2. Schedule 7: RRSP and PRPP deduction.
    auto *sch7 = formOf<TaxData_Sch7>(*this, 7);
    if (sch7) {
        sch7->fld_PRPPAmt = t1->fld_20810.value;
        sch7->Calculate01();
        t1->fld_208 = sch7->fld_208.value;
    } else {
        t1->fld_208 = 0.0;
    }

    // 3. Schedule 15: FHSA deduction.
    if (auto *sch15 = formOf<TaxData_Sch15>(*this, 205)) {
        sch15->fld_Age = t1->GetAge();
        sch15->Calculate01();
        t1->fld_20805 = sch15->fld_20805.value;
    } else {
        t1->fld_20805 = 0.0;
    }

    // 4. T929: earned income leaves the self-employment and rental losses out.
    if (auto *t929 = formOf<TaxData_T929New>(*this, 14)) {
        double earned = t1->fld_101.value + t1->fld_104.value;
        for (double line : {t1->fld_122.value,
                 t1->fld_126.value,
                 t1->fld_135.value,
                 t1->fld_137.value,
                 t1->fld_139.value,
                 t1->fld_141.value,
                 t1->fld_143.value})
            earned += positivePart(line);
        t929->fld_4 = earned;
        t929->Calculate01();
        t1->fld_215 = t929->fld_11.value;
    } else {
        t1->fld_215 = 0.0;
    }

    // 5. Moving expenses: the carried amount, then every T1-M.
    t1->fld_219 = t1->fld_219A.value;
    for (TaxData_T1MNew *t1m : formsOf<TaxData_T1MNew>(*this, 102)) {
        t1m->fld_year = "2023";
        t1m->fld_lastname = t1->fld_LastName.value;
        t1m->fld_firstname = t1->fld_FirstName.value;
        t1m->fld_SIN = t1->fld_SinNum.value;
        t1m->Calculate01();
        t1->fld_219 = t1->fld_219.value + t1m->fld_allowable_move_exp.value;
    }

    // 6. T1229: exploration and development expenses.
    auto *t1229 = formOf<CTaxData_T1229>(*this, 107);
    auto *t2038 = formOf<TaxData_T2038New>(*this, 20);
    if (t1229) {
        t1229->Calculate01();
        t1->fld_224 = t1229->fld_part3_4.value;
        if (t2038) {
            t2038->fld_T1229_METC = t1229->fld_part4_3.value;
            t2038->fld_T1229_CMETC = t1229->fld_part4_cmetc_3.value;
        }
        t1->fld_ws_23200.fld_ws_232_otherslips_forms
            = t1->fld_ws_23200.fld_ws_232_otherslips_forms.value + t1229->fld_part5_1.value;
    } else {
        t1->fld_224 = 0.0;
        if (t2038) {
            t2038->fld_T1229_METC = 0.0;
            t2038->fld_T1229_CMETC = 0.0;
        }
    }

    // 7. Line 22900: other employment expenses.
    t1->fld_ws_229_fromslip = slips.T4_box77 + slips.T4PS_box36;
    t1->fld_ws_229_other = 0.0;
    for (TaxData_T777New *t777 : formsOf<TaxData_T777New>(*this, 59)) {
        t777->m_dEmploymentIncome = slips.T4_box14;
        t777->Calculate01();
        t1->fld_ws_229_other = t1->fld_ws_229_other.value + t777->fld_9368.value;
    }
    for (TaxData_TL2_New *tl2 : formsOf<TaxData_TL2_New>(*this, 92)) {
        tl2->fld_firstname = GetFirstName();
        tl2->fld_lastname = GetLastName();
        tl2->fld_SIN = t1->fld_SinNum.value;
        tl2->Calculate01();
        t1->fld_ws_229_other = t1->fld_ws_229_other.value + tl2->fld_total.value;
    }
    if (auto *rc359 = formOf<TaxData_RC359>(*this, 145)) {
        rc359->m_provinceCode = m_nProvince;
        rc359->Calculate01();
        t1->fld_ws_229_other = t1->fld_ws_229_other.value + rc359->fld_6821.value;
        t1->fld_418 = t1->fld_418.value + rc359->fld_10.value;
    }

    // 8. T1223: clergy residence deduction.
    if (auto *t1223 = formOf<CTaxData_T1223>(*this, 103)) {
        t1223->fld_lastname = t1->fld_LastName.value;
        t1223->fld_firstname = t1->fld_FirstName.value;
        t1223->fld_taxyear = "2023";
        t1223->fld_SIN = t1->fld_SinNum.value;
        t1223->fld_homeaddr = addressWithoutPostcode(*t1);
        t1223->Calculate01();
        t1->fld_231 = t1223->m_dDeduction;
    } else {
        t1->fld_231 = 0.0;
    }

    // 9. Self-employment earnings for the CPP/QPP forms.
    double selfEmployment = 0.0;
    double partnership = 0.0;
    t1->getSelfEmploymentIncomeForCPP(selfEmployment, partnership);

    // 10. Schedule 13 (EI on self-employment) and its part of T2204.
    auto *sch13 = formOf<TaxData_Sch13>(*this, 139);
    auto *t2204 = formOf<TaxData_T2204_New>(*this, 23);
    if (sch13) {
        sch13->m_netSelfEmploymentIncome = t1->fld_122.value + t1->fld_135.value + t1->fld_137.value
            + t1->fld_139.value + t1->fld_141.value + t1->fld_143.value;
        sch13->fld_ws_53550 = t1->fld_ws_PlacementAgency_Income.value + t1->m_dFishingIncomeOnT4;
        sch13->Calculate();
        t1->fld_317 = sch13->fld_10.value;
        t1->fld_42120 = sch13->fld_10.value;
        if (t2204) {
            if (!t2204->fld_SelfEarning_overwrite.value)
                t2204->fld_part2_OtherEarning = CalculatedSelfEmpIncomeForF5532();
            t2204->fld_part2_Line10Sch13 = sch13->fld_10.value;
        }
        t1->m_dExemptIndianIncome += sch13->fld_5494.value;
    } else {
        t1->fld_317 = 0.0;
        t1->fld_42120 = 0.0;
        if (t2204)
            t2204->fld_part2_Line10Sch13 = 0.0;
    }

    // 11. CPT20: election to pay CPP.
    auto *cpt20 = formOf<TaxData_CPT20_New>(*this, 57);
    auto *sch8 = formOf<TaxData_Sch8_14>(*this, 150);
    auto *rc381 = formOf<TaxData_RC381>(*this, 148);
    if (cpt20) {
        cpt20->fld_name = t1->fld_LastName.value;
        cpt20->fld_firstname = t1->fld_FirstName.value;
        cpt20->fld_addr = addressWithoutPostcode(*t1);
        cpt20->fld_SIN = t1->fld_SinNum.value;
        cpt20->fld_postcode = t1->fld_PostCode.value;
        if (sch8) {
            cpt20->m_iCPT30Filed = sch8->fld_iCPT30Filed.value;
            cpt20->m_basicExmp = sch8->fld_BasicExmp.value;
        } else if (rc381) {
            cpt20->m_iCPT30Filed = rc381->fld_iCPT30Filed.value;
            cpt20->m_basicExmp = rc381->fld_BasicExmp.value;
        } else {
            cpt20->m_iCPT30Filed = -100;
            cpt20->m_basicExmp = 0.0;
        }
        cpt20->Calculate();
    }

    // 12. CPP/QPP forms.
    calculateCppQppBlock(*this, *t1, slips, selfEmployment, partnership);

    // 13. T2204: EI overpayment.
    if (t2204) {
        t2204->Calculate();
        t1->fld_450 = t2204->fld_part2_12.value;
        const double premiums = t2204->fld_part2_PremiumDeducted.value - t2204->fld_part2_12.value;
        t1->fld_312 = premiums < 0.0 ? 0.0 : premiums;
    } else {
        t1->fld_450 = 0.0;
        t1->fld_312 = 0.0;
    }

    // 14. The CPP lines from the form of the pension-plan kind.
    double line30800 = 0.0, line44800 = 0.0, line22200 = 0.0;
    double line22215 = 0.0, line31000 = 0.0, line42100 = 0.0;
    bool cppLines = false;
    if (t1->m_nPensionPlanKind == 2 && rc381) {
        rc381->getCPPRelatedAmounts(
            line30800, line44800, line22200, line22215, line31000, line42100);
        cppLines = true;
    } else if (t1->m_nPensionPlanKind == 1 && sch8) {
        sch8->getCPPRelatedAmounts(
            line30800, line44800, line22200, line22215, line31000, line42100);
        cppLines = true;
    }
    if (cppLines) {
        t1->fld_308 = line30800;
        t1->fld_448 = line44800;
        t1->fld_222 = line22200;
        t1->fld_22215 = line22215;
        t1->fld_310 = line31000;
        t1->fld_421 = line42100;
    }

    // 15. No overpayment refund to a bankrupt person.
    if (t1->IsBankrupt()) {
        t1->fld_448 = 0.0;
        t1->fld_450 = 0.0;
    }

    // 16.
    t1->m_bNotQPPContributor = !(t1->m_dQPPContributions >= 0.009 || m_nProvince == Province::QC);

    // 17.
    if (t1229) {
        t1->m_dCode67650Amount += t1229->fld_F224_6765.value;
        t1->fld_ws_6786 = t1->fld_ws_6786.value + t1229->fld_F224_6786.value;
    }

    // 18.
    CalculateT2209Adjust15Percent();

    // 19. T1206: split income.
    auto *t1206 = formOf<TaxData_T1206New>(*this, 29);
    if (t1206) {
        t1206->fld_NetInc = t1->fld_236.value;
        t1206->fld_F316Sch1 = t1->fld_316.value;
        t1206->fld_F318Sch1 = t1->fld_318.value;
        t1206->CalculateTOSI();
        t1->m_dNetIncomeForCredits = t1206->fld_TOSIAdjInc.value;
        t1->m_dSplitIncomeTaxable = t1206->fld_TOSITaxInc.value;
        t1->fld_ws_23200.fld_ws_232_6836 = t1206->fld_6836.value;
    } else {
        t1->m_dNetIncomeForCredits = t1->fld_236.value;
        t1->m_dSplitIncomeTaxable = 0.0;
        t1->fld_ws_23200.fld_ws_232_6836 = 0.0;
    }

    // 20.
    t1->m_dSpouseNetIncomeForCredits
        = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value + t1->fld_ws_spouseinc.fld_5368.value;

    // 21. T746: refund of unused RRSP contributions.
    if (auto *t746 = formOf<TaxData_T746New>(*this, 105)) {
        t746->Calculate01();
        t1->fld_ws_23200.fld_ws_232_otherslips_forms
            = t1->fld_ws_23200.fld_ws_232_otherslips_forms.value + t746->fld_Deduction.value;
    }

    // 22 to 24. United States and foreign pension plan contributions.
    if (auto *rc267 = formOf<TaxData_RC267New>(*this, 136)) {
        rc267->Calculate();
        t1->fld_206 = t1->fld_206.value + rc267->fld_5123.value;
        t1->fld_ws_207.fld_ws_207_RC267 = rc267->fld_5124.value;
    } else {
        t1->fld_ws_207.fld_ws_207_RC267 = 0.0;
    }
    if (auto *rc268 = formOf<TaxData_RC268New>(*this, 137)) {
        rc268->fld_5 = sch7 ? sch7->fld_after_240.value : 0.0;
        rc268->Calculate();
        t1->fld_206 = t1->fld_206.value + rc268->fld_5123.value;
        t1->fld_ws_207.fld_ws_207_RC268 = rc268->fld_F20700.value;
    } else {
        t1->fld_ws_207.fld_ws_207_RC268 = 0.0;
    }
    if (auto *rc269 = formOf<TaxData_RC269>(*this, 138)) {
        rc269->fld_cpp_earning = slips.T4_box26;
        rc269->fld_S1_308 = t1->fld_308.value;
        rc269->fld_22215 = t1->fld_22215.value;
        rc269->Calculate01();
        t1->fld_308_rc269 = rc269->fld_5120.value;
        t1->fld_206 = t1->fld_206.value + rc269->fld_5123.value;
        t1->fld_ws_207.fld_ws_207_RC269 = rc269->fld_partB_6.value;
    } else {
        t1->fld_ws_207.fld_ws_207_RC269 = 0.0;
        t1->fld_308_rc269 = 0.0;
    }

    // 25.
    t1->CalculateNetIncomeBeforeCCT();

    // 26. T778: child care expenses.
    if (auto *t778 = formOf<TaxData_T778New>(*this, 13)) {
        t778->fld_21_a = t1->fld_236.value + t1->fld_214.value + t1->fld_235.value;
        t778->fld_ws_6_a.fld_ws_earnincome = CalculatedEarnedIncomeForT778();
        t778->Calculate01();
        t1->fld_214 = t778->fld_result.value;
    } else {
        t1->fld_214 = 0.0;
    }

    // 27.
    DataWST1F23200 &ws232 = t1->fld_ws_23200;
    t1->m_dCode68080Amount += ws232.fld_ws_232_6808.value;
    t1->fld_ws_6782 = t1->fld_ws_6782.value + ws232.fld_ws_232_6782.value;
    t1->fld_ws_6784 = t1->fld_ws_6784.value + ws232.fld_ws_232_6784.value;
    t1->fld_ws_6786 = t1->fld_ws_6786.value + ws232.fld_ws_232_6786.value;

    // 28, 29.
    t1->CalculateNetIncomeAfterCCT();
    _calculateT2203BusiIncome();

    // 30. T936: cumulative net investment loss.
    auto *sch3 = formOf<CTaxData_Schedule_3>(*this, 4);
    auto *t936 = formOf<TaxData_T936New>(*this, 32);
    if (t936) {
        t936->fld_Sch3_19900 = sch3 ? sch3->fld_19900.value : 0.0;
        t936->fld_Sch3_107 = sch3 ? sch3->fld_107.value : 0.0;
        t936->fld_Sch3_110 = sch3 ? sch3->fld_110.value : 0.0;
        t936->fld_Sch3_124 = sch3 ? sch3->fld_124.value : 0.0;
        t936->fld_221 = t1->fld_221.value;
        double income = 0.0, loss = 0.0;
        splitIncomeLoss(t1->fld_126.value, income, loss);
        t936->fld_RentalIncome = income;
        t936->fld_RentalLoss = loss;
        splitIncomeLoss(t1->fld_122.value, income, loss);
        t936->fld_PartnershipIncome = income;
        t936->fld_PartnershipLoss = loss;
        t936->fld_251Negative = t1->fld_251.value < 0.0 ? t1->fld_251.value : 0.0;
        t936->fld_224HalfNegative = t1->fld_224.value < 0.0 ? t1->fld_224.value / 2.0 : 0.0;
        t936->fld_253 = t1->fld_253.value;
        t936->fld_InterestDividends = t1->fld_12000.value + t1->fld_121.value;
        t936->Calculate01();
    }

    // 31.
    auto *t691 = formOf<TaxData_T691New>(*this, 31);
    t1->fld_ws_24900.fld_ws_249_from5570 = t691 ? t691->fld_5570.value : 0.0;

    // 32. T657: capital gains deduction.
    if (auto *t657 = formOf<TaxData_T657New>(*this, 40)) {
        auto *t2017 = formOf<TaxData_T2017New>(*this, 37);
        const double s107 = sch3 ? sch3->fld_107.value : 0.0;
        const double s110 = sch3 ? sch3->fld_110.value : 0.0;
        const double s124 = sch3 ? sch3->fld_124.value : 0.0;
        t657->fld_EligibleGains = s107 + s110 + s124;
        t657->fld_T2017Reserves = t2017 ? t2017->fld_LineC.value + t2017->fld_LineE.value : 0.0;
        t657->fld_Sch3_19900 = sch3 ? sch3->fld_19900.value : 0.0;
        t657->fld_Sch3_17600 = sch3 ? sch3->fld_17600.value : 0.0;
        t657->fld_Sch3_107 = s107;
        t657->fld_Sch3_110 = s110;
        t657->fld_Sch3_124 = s124;
        t657->fld_T936_CNIL = t936 ? t936->fld_CNIL.value : 0.0;
        t657->fld_T936_NetInvestmentLoss = t936 ? t936->fld_NetInvestmentLoss.value : 0.0;
        t657->fld_T2017_6684 = t2017 ? t2017->fld_after_6684.value : 0.0;
        t657->fld_T2017_B1 = t2017 ? t2017->fld_B1.value : 0.0;
        t657->fld_T2017_LineC = t2017 ? t2017->fld_LineC.value : 0.0;
        t657->fld_T2017_LineE = t2017 ? t2017->fld_LineE.value : 0.0;
        t657->fld_T2017_LineG = t2017 ? t2017->fld_tempG.value : 0.0;
        t657->fld_253 = t1->fld_253.value;
        t657->fld_217 = t1->fld_217.value;
        t657->Calculate01();
        t1->fld_254 = t657->fld_254.value;
    } else {
        t1->fld_254 = 0.0;
    }

    // 33. T2222: northern residents deductions.
    if (auto *t2222 = formOf<CTaxData_T2222>(*this, 49)) {
        t2222->fld_Line236 = t1->fld_236.value;
        t2222->Calculate01();
        t1->fld_255 = t2222->fld_Total_Deduction.value;
    } else {
        t1->fld_255 = 0.0;
    }

    // 34.
    t1->CalculateTaxableIncome();
    return 0;
}

int IndividualTaxData::_calculateStep3()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;

    // 1. Day counts; residence is the whole year (no immigrant proration in this edition).
    const double daysInYear = GetDaysInYear(2023);
    const double periodDays = t1->GetBankruptDaysInTaxYear();
    const double residenceDays = daysInYear;
    t1->m_dDaysInYear = daysInYear;
    t1->m_dPeriodDays = periodDays;
    t1->m_dResidenceDays = residenceDays;
    t1->m_dCreditDays = periodDays < residenceDays ? periodDays : residenceDays;

    // 2. Schedule 5: spouse and dependant amounts.
    if (auto *sch5 = formOf<TaxData_Sch5>(*this, 6)) {
        sch5->m_dDaysResident = residenceDays;
        sch5->m_dDaysMin = t1->m_dCreditDays;
        sch5->m_dDaysCovered = periodDays;
        sch5->m_dDaysInYear = daysInYear;
        sch5->m_dF185Amount = t1->fld_185.value;
        sch5->fld_ws_maritalchange_date = t1->fld_ws_maritalchg_date;
        sch5->m_bMaritalChange = t1->HasMaritalChange();
        sch5->m_bHasSpouse = t1->HasSpouse();
        sch5->m_bCanClaimSpouse = t1->CanClaimSpouse();
        sch5->fld_SpouseIncomeLine236 = t1->getSpouseNetIncForSpouseCredit(true);
        sch5->m_dBaseAmount = t1->fld_300.value;
        sch5->Calculate01();
        t1->fld_30425 = sch5->fld_F304Line5.value;
        t1->fld_30400 = sch5->fld_eqspouse_claim.value;
        t1->fld_30450 = sch5->fld_InfirmDep_claim.value;
    } else {
        t1->fld_30425 = 0.0;
        t1->fld_30400 = 0.0;
        t1->fld_30450 = 0.0;
    }

    // 3. Schedule 11: tuition.
    if (auto *sch11 = formOf<TaxData_Sch11>(*this, 11)) {
        sch11->fld_BaseTax = t1->fld_after_basetax.value;
        // Above the first bracket the taxable income is taken back from the tax at 15 %.
        if (sch11->fld_TaxInc.value - 53359.0 >= 0.009)
            sch11->fld_TaxInc = t1->fld_after_basetax.value / 0.15;
        else
            sch11->fld_TaxInc = t1->fld_260.value;
        if (formOf<TaxData_T1206New>(*this, 29))
            sch11->fld_TaxInc = sch11->fld_TaxInc.value + t1->m_dSplitIncomeTaxable;
        double credits = 0.0;
        for (const CFloatField *line : {&t1->fld_300,
                 &t1->fld_301,
                 &t1->fld_303,
                 &t1->fld_30425,
                 &t1->fld_30400,
                 &t1->fld_30450,
                 &t1->fld_30500,
                 &t1->fld_308,
                 &t1->fld_308_rc269,
                 &t1->fld_310,
                 &t1->fld_312,
                 &t1->fld_317,
                 &t1->fld_375,
                 &t1->fld_376,
                 &t1->fld_378,
                 &t1->fld_31220,
                 &t1->fld_31240,
                 &t1->fld_CAN_emp_amt,
                 &t1->fld_31285,
                 &t1->fld_31270,
                 &t1->fld_313,
                 &t1->fld_31350,
                 &t1->fld_314,
                 &t1->fld_316,
                 &t1->fld_318})
            credits += line->value;
        sch11->fld_CreditsFromS1 = credits;
        sch11->Calculate01();
        t1->fld_323 = sch11->fld_educlaim_amt.value;
        t1->fld_45350 = sch11->fld_45350.value;
    } else {
        t1->fld_323 = 0.0;
    }

    // 4. Schedule 12: home accessibility expenses.
    if (auto *sch12 = formOf<TaxData_Sch12_2016>(*this, 157)) {
        sch12->Calculate01();
        t1->fld_31285 = sch12->fld_HAEAmount.value;
    } else {
        t1->fld_31285 = 0.0;
    }

    // 5. Schedule 2 inputs.
    if (auto *sch2 = formOf<TaxData_Sch2>(*this, 3)) {
        double spouseTax = 0.0;
        sch2->fld_tax_inc = TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(
            t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        sch2->fld_SpTaxInc = spouseTax;
        sch2->m_bSpouse65OrOlder = t1->IsSpouseAgeNotUnder65();
        sch2->m_bSpouse18OrOlder = t1->IsSpouseAgeNotUnder18();
        sch2->m_bCanClaimSch2 = t1->canClaimSch2();
    }
    return 0;
}

int IndividualTaxData::_calculateStep4()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;
    auto *sch3 = formOf<CTaxData_Schedule_3>(*this, 4);
    auto *sch5 = formOf<TaxData_Sch5>(*this, 6);
    auto *t1206 = formOf<TaxData_T1206New>(*this, 29);
    auto *t691 = formOf<TaxData_T691New>(*this, 31);

    // 1. Schedule 2: amounts transferred from the spouse.
    auto *sch2 = formOf<TaxData_Sch2>(*this, 3);
    if (sch2) {
        const int daysInYear = int(t1->m_dDaysInYear);
        sch2->m_nDaysResident = int(t1->m_dResidenceDays);
        sch2->m_nDaysInYear = daysInYear;
        const bool eligible = t1->canClaimSch2() ? sch2->m_bSpouse65OrOlder : false;
        // Spouse age amount: 8396, less 15 % of the spouse's net income above 42335.
        sch2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(eligible,
            t1->getSpouseNetIncForSpouseCredit(false),
            daysInYear,
            daysInYear,
            8396.0,
            42335.0,
            0.15);
        if (!(t1->IsSpouseImmigrant() && !isCoupledReturn()))
            sch2->fld_overwrite_353 = 0;
        sch2->Calculate01();
        t1->fld_326 = sch2->fld_after_351.value * t1->m_dPeriodDays
            / (t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 1.0);
    } else {
        t1->fld_326 = 0.0;
    }

    // 2. Schedule 9: donations.
    auto *sch9 = formOf<TaxData_Sch9>(*this, 9);
    if (sch9) {
        sch9->fld_236fromT1 = t1->fld_236.value;
        sch9->deceasedInYear = t1->IsDeceased();
        sch9->fld_TaxInc = t1->fld_260.value;
        sch9->Calculate01();
        t1->fld_349 = sch9->fld_TaxCredit.value;
    } else {
        t1->fld_349 = 0.0;
    }

    // 3, 4.
    t1->m_bDeceased = t1->IsDeceased();
    t1->m_bUnder18 = t1->IsAgeUnder18();
    t1->m_bSpouseRelated = isSpouseRelated();
    t1->fld_ws_Line120T1 = t1->fld_12000.value;
    t1->fld_ws_Line180T1 = t1->fld_12010.value;
    t1->fld_T1F23600 = t1->fld_236.value;
    t1->fld_T1F260 = t1->fld_260.value;
    t1->fld_303 = sch5 ? sch5->fld_30300.value : 0.0;

    // 5. Line 31400: pension income amount.
    t1->fld_ws_31400.fld_ws314_1 = t1->fld_115.value;
    t1->fld_ws_31400.fld_ws314_2 = t1->fld_ws_25600.fld_ws256_foreignpension.value
        + t1->fld_ws_25600.fld_ws256_15percentUSSecurity.value;
    t1->fld_ws_31400.fld_ws314_3 = t1->fld_ws_11500.fld_ws_115_IRA.value;
    t1->CalculateLine314ByWorkSheet();

    // 6, 7.
    _calculateT1032_step2();
    t1->fld_CAN_emp_amt = t1->fld_101.value + t1->fld_104.value;
    t1->CalculateField350AndField410_414();

    // 8. Schedule A: world income of a non-resident.
    auto *schAB = formOf<TaxData_SchA_B>(*this, 167);
    if (schAB) {
        schAB->fld_Line236 = t1->fld_236.value;
        schAB->CalculateSchA();
        t1->m_dSchATaxableIncome = schAB->fld_NetWorldAdjustedInc.value;
    } else {
        t1->m_dSchATaxableIncome = 0.0;
    }

    // 9, 10.
    t1->CalculateFedTax1stStep();
    t1->fld_40424 = t1206 ? t1206->fld_taxonsplitincome.value : 0.0;
    t1->CalculateField404();
    if (auto *t1212 = formOf<TaxData_T1212New>(*this, 18))
        t1->m_dCode67910Amount += 0.5 * t1212->fld_6521.value;

    // 11. T691: minimum tax, first stage.
    if (t691) {
        t691->t1Line12200 = t1->fld_122.value;
        t691->t1Line22100 = t1->fld_221.value;
        t691->t1Line23200 = t1->fld_232.value;
        t691->sch3Line19700 = sch3 ? sch3->fld_19700.value : 0.0;
        t691->fld_1 = t1->m_dTaxableIncomeUnfloored;
        t691->fld_18 = sch3 ? sch3->fld_124.value + sch3->fld_155.value : 0.0;
        auto *t1170 = formOf<TaxData_T1170>(*this, 113);
        t691->fld_6789
            = t1170 ? t1170->fld_share_col8_total.value + t1170->fld_bond_col8_total.value : 0.0;
        t691->fld_12700 = t1->fld_127.value;
        t691->fld_5569 = t1->m_dCode67910Amount;
        t691->fld_from_F120 = t1->fld_12000.value;
        t691->fld_from_F180 = t1->fld_12010.value;
        t691->fld_35000_1 = t1->fld_350.value;
        t691->fld_35000_2 = t1->fld_350.value;
        t691->fld_45_a = t1->fld_217.value;
        t691->fld_55
            = t1->fld_314.value + t1->fld_318.value + t1->fld_324.value + t1->fld_326.value;
        t691->fld_60 = t1->fld_40400.value;
        t691->fld_40425 = t1->fld_40425.value;
        t691->fld_FedTaxT1206_1 = t1206 ? t1206->fld_taxonsplitincome.value : 0.0;
        t691->fld_Line20T1206 = t1206 ? t1206->fld_tax_aftercredit.value : 0.0;
        t691->fld_Line20T1206_1 = t1206 ? t1206->fld_tax_aftercredit.value : 0.0;
        t691->CalculateToLine65andMinitaxCarryOverAndLine102();
        t1->fld_40427 = t691->fld_CarryOverApplied.value;
    } else {
        t1->fld_40427 = 0.0;
    }

    // 12, 13. Schedules C and B of a non-resident.
    auto *schC = formOf<TaxData_SchC>(*this, 168);
    if (schC)
        schC->CalculatePart1();
    if (schAB) {
        schAB->fld_PartALine236 = t1->fld_236.value;
        schAB->fld_partA_amount4 = t1->fld_316.value + t1->fld_319.value + t1->fld_323.value;
        schAB->fld_partA_F34900 = t1->fld_349.value;
        schAB->fld_F35000 = t1->fld_350.value;
        schAB->fld_partB_amount10 = t1->fld_31220.value + t1->fld_31240.value + t1->fld_31285.value
            + t1->fld_31270.value + t1->fld_313.value + t1->fld_31350.value + t1->fld_319.value;
        schAB->fld_partB_Box133SchC = schC ? schC->fld_13300.value : 0.0;
        schAB->CalculateSchB();
        t1->m_dNonResidentCredits
            = schAB->isF350MaybeRate90() ? t1->fld_350.value : schAB->GetF350CaculatedUnderRate90();
    }

    // 14 to 16. Basic federal tax, the surtax and the Quebec abatement.
    auto *t2203 = formOf<TaxData_T2203>(*this, 156);
    t1->m_bHasT2203 = t2203 != nullptr;
    t1->CalculateField429AndNonResiSurTax();
    if (t2203) {
        t2203->fld_BasicFedTax = t1->fld_429.value;
        t2203->fld_SplitIncTax = t1206 ? t1206->fld_tax_aftercredit.value : 0.0;
        t2203->CalculatePage2();
        t1->fld_nonresi_surtax = t2203->fld_SurTaxOutCAN.value;
        t1->fld_440 = t2203->fld_RefQCAbate.value;
    } else {
        t1->CalculateLine440ByWorkSheet();
    }

    // 17.
    CalculateT2209FedPart();
    getMultiProvsTaxMgr().CalcLoggingCredit(t1);
    t1->CalculateField406();

    // 18. T2038: investment tax credit, with T691's minimum amount.
    auto *t2038 = formOf<TaxData_T2038New>(*this, 20);
    const auto handT691 = [&](double recapture, double credit) {
        t691->fld_FedPolTC = t1->fld_410.value;
        t691->fld_fed_loggingcredit = t1->fld_fed_loggingcredit.value;
        t691->fld_RecaptureInvTaxCredit = recapture;
        t691->fld_ITCFromT2038 = credit;
        t691->fld_41400 = t1->fld_414.value;
        t691->CalculateToLine95();
    };
    bool minimumTax = false;
    if (t2038) {
        t2038->CalculateToLineC();
        t1->fld_406 = t1->fld_406.value + t2038->fld_Recapture.value;
        t2038->fld_406 = t1->fld_406.value;
        t2038->fld_410 = t1->fld_410.value;
        t2038->fld_414 = t1->fld_414.value;
        t2038->CalculateToLineD();
        if (t691)
            handT691(t2038->fld_Recapture.value, t2038->fld_Credit.value);
        t2038->fld_MinAmt = t691 ? t691->fld_MinAmt.value : 0.0;
        t2038->fld_405 = t1->fld_405.value;
        minimumTax = t691 && t691->fld_95.value >= 0.009;
        t2038->CalculateToEnd(minimumTax);
        t1->fld_412 = t2038->fld_Credit.value;
        t1->fld_454 = t2038->fld_RefundableCredit.value;
    } else {
        if (t691)
            handT691(0.0, 0.0);
        minimumTax = t691 && t691->fld_95.value >= 0.009;
        t1->fld_412 = 0.0;
        t1->fld_454 = 0.0;
    }

    // 19, 20.
    t1->CalculateField417(minimumTax);
    if (schC) {
        schC->fld_NetWrldIncAfterAdj = t1->m_dSchATaxableIncome;
        schC->fld_TaxInc = t1->fld_260.value;
        schC->fld_F417Sch1 = t1->fld_417.value;
        schC->fld_JournalismCredit = t1->fld_47555.value;
        schC->CalculatePart2();
        t1->fld_nonresi_445 = schC->fld_F445Sch1.value;
    } else {
        t1->fld_nonresi_445 = 0.0;
    }

    // 21. T1206: federal tax on split income.
    if (t1206) {
        t1206->fld_F405Sch1 = t1->fld_405.value;
        t1206->fld_F406_S1 = t1->fld_406.value;
        t1206->fld_F416_S1 = t1->fld_41600.value;
        t1206->fld_F41500 = t1->fld_41500.value;
        t1206->fld_F415Sch1 = t1->fld_41500.value;
        t1206->CalculateFederal();
        t1->m_bUseTosiFederalTax = true;
        t1->m_dTosiFederalTax = t1206->fld_fed_split_tax.value;
        if (t691)
            t691->fld_Line22T1206 = t1206->fld_tax_afterforeigncredit.value;
    } else {
        t1->m_bUseTosiFederalTax = false;
        t1->m_dTosiFederalTax = 0.0;
        if (t691)
            t691->fld_Line22T1206 = 0.0;
    }

    // 22. T691: last stage; minimum tax may replace line 41700.
    if (t691) {
        t691->fld_131 = t1->fld_254.value;
        t691->fld_155 = t1->fld_253.value;
        t691->CalculateToEnd();
        if (isNonZeroAmount(t691->fld_NetAdjTaxInc.value) && isNonZeroAmount(t691->fld_MinAmt.value)
            && isNonZeroAmount(t691->fld_95.value))
            t1->fld_417 = t691->fld_67930.value;
    }

    // 23. T1172: tax on accumulated income payments.
    if (auto *t1172 = formOf<TaxData_T1172New>(*this, 17)) {
        t1172->fld_Jurisdiction = m_nProvince;
        t1172->fld_FirstName = t1->fld_FirstName.value;
        t1172->fld_LastName = t1->fld_LastName.value;
        t1172->fld_Address = addressWithoutPostcode(*t1);
        t1172->fld_SIN = t1->fld_SinNum.value;
        t1172->Calculate01();
        t1->fld_418 = t1->fld_418.value + t1172->getLine41800();
    }

    // 24, 25. Federal tax, then the provinces before the spouses' exchange.
    t1->CalculateFedTax();
    t1->fld_420 = t1->fld_fedtax.value;
    {
        std::list<TaxData_T2209_2036 *> t2209List;
        PrepareT2209List(t2209List);
        getMultiProvsTaxMgr().CalcProvTax_BeforeExchData(t1,
            sch2,
            sch3,
            formOf<TaxData_Sch4>(*this, 5),
            sch5,
            sch9,
            formOf<TaxData_Sch11>(*this, 11),
            t1206,
            t2209List,
            t691,
            formOf<CTaxData_T1219>(*this, 89));
    }

    // 26.
    t1->m_dSelfEmploymentIncomeF5532 = CalculatedSelfEmpIncomeForF5532();
    t1->m_dF5532ForSch6 = CalcF5532ForSch6OrRefMedSupp(t1->m_dSelfEmploymentIncomeF5532).first;

    // 27. Schedule 6: Canada workers benefit inputs.
    auto *sch6 = formOf<TaxData_Sch6>(*this, 119);
    if (sch6) {
        sch6->communalMember = t1->fld_m_bCommunal.value != 0;
        sch6->maritalStatus = t1->fld_nMaritalStatus.value;
        sch6->spouseNonResident = t1->fld_bSpouseNonResident.value != 0;
        sch6->fld_101and104 = t1->fld_101.value + t1->fld_104.value;
        if (t1->fld_13010.value < sch6->fld_383.value)
            sch6->fld_383 = t1->fld_13010.value;
        sch6->fld_selfemp_inc = t1->m_dSelfEmploymentIncomeF5532;
        sch6->fld_236 = t1->m_dNetIncomeForCredits - t1->m_dForeclosureGain;
        sch6->fld_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
        sch6->fld_117 = t1->fld_UUCB.value + t1->fld_125.value;
        sch6->fld_spouse_236
            = t1->m_dSpouseNetIncomeForCredits - t1->fld_ws_spouseinc.fld_5230.value;
        sch6->fld_spouse_213
            = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
        sch6->fld_spouse_117 = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;
        sch6->taxExemptCapLine4 = t1->fld_10105.value;
        sch6->taxExemptCapLine8 = t1->fld_10105.value;
    }

    // 28. T90: income exempt under the Indian Act.
    if (auto *t90 = formOf<TaxData_T90>(*this, 171)) {
        t1->fld_bIndianAct = 1;
        t90->Calculate01();
        if (sch6) {
            sch6->taxExemptCapLine4 += t90->fld_10000.value;
            sch6->taxExemptCapLine8 += t90->fld_10026.value;
        }
    }
    return 0;
}

int IndividualTaxData::_calculateStep5(bool isSpouse)
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return 0;
    CMultiProvsTaxMgr &managers = getMultiProvsTaxMgr();
    auto *t2203 = formOf<TaxData_T2203>(*this, 156);
    auto *sch5 = formOf<TaxData_Sch5>(*this, 6);

    // 1, 2. The provinces after the spouses' exchange.
    CalculateT2209FromFedToProv();
    std::list<TaxData_T2209_2036 *> t2209List;
    PrepareT2209List(t2209List);
    managers.CalcProvTax_AfterExchData(t1,
        t2203,
        formOf<TaxData_Sch2>(*this, 3),
        formOf<CTaxData_Schedule_3>(*this, 4),
        formOf<TaxData_Sch9>(*this, 9),
        formOf<TaxData_T1206New>(*this, 29),
        t2209List,
        formOf<TaxData_T691New>(*this, 31),
        formOf<CTaxData_T1219>(*this, 89),
        formOf<TaxData_T2017New>(*this, 37));

    // 3. Nova Scotia equity credits, framed by the managers' hooks.
    if (auto *t225 = formOf<TaxData_T225>(*this, 174)) {
        t225->ageAtYearEnd = t1->GetAge();
        managers.beforeCalcFormData(174, t225);
        t225->Calculate01();
        managers.afterCalcFormData(174, t225);
    }
    if (auto *t224 = formOf<TaxData_T224>(*this, 173)) {
        t224->ageAtYearEnd = t1->GetAge();
        managers.beforeCalcFormData(173, t224);
        t224->Calculate01();
        managers.afterCalcFormData(173, t224);
    }

    // 4.
    managers.CalcProvCredit(t1, t2203, sch5, t2209List);

    // 5. Schedule 6: Canada workers benefit.
    if (auto *sch6 = formOf<TaxData_Sch6>(*this, 119)) {
        sch6->mainProvince = t1->getMainTaxProvince();
        sch6->Calculate01();
        t1->fld_41500 = sch6->fld_41500.value;
        t1->fld_453 = sch6->fld_WITB.value;
    } else {
        t1->fld_41500 = 0.0;
        t1->fld_453 = 0.0;
    }

    // 6. Multigenerational home renovation credit.
    if (auto *reno = formOf<TaxData_Sch12_MultigHomeReno>(*this, 133)) {
        reno->Calculate01();
        t1->fld_45355 = reno->fld_45355.value;
    } else {
        t1->fld_45355 = 0.0;
    }

    // 7. GST370 rebate.
    if (auto *gst370 = formOf<CTaxData_GST370>(*this, 28)) {
        gst370->fld_lasname = t1->fld_LastName.value;
        gst370->fld_firstname = t1->fld_FirstName.value;
        gst370->fld_SIN = t1->fld_SinNum.value;
        gst370->fld_taxyear = "2023";
        gst370->Calculate01();
        t1->fld_457 = gst370->fld_457.value;
    } else {
        t1->fld_457 = 0.0;
    }

    // 8, 9. Tax deducted, and the pension-split share of it.
    t1->CalculateBeforeLine437();
    if (auto *t1032 = formOf<TaxData_T1032_New>(*this, 118)) {
        const DataWST1F43700 &ws437 = t1->fld_ws_43700;
        const double deducted = ws437.fld_ws_5349.value + ws437.fld_ws437_otherthan_quebec.value
            + ws437.fld_ws437_other.value;
        if (t1032->fld_IsPensioner.value)
            t1032->fld_TaxPensionee = deducted;
        else
            t1032->fld_TaxPensioner = deducted;
        t1032->CalculateIncomeTaxAfterAdjustment();
    }

    // 10. Refund or balance owing.
    t1->fld_450_after = t1->fld_376.value;
    t1->CalculateBalance();

    // 11. T1A: loss carry-back columns from the T1.
    if (auto *t1a = formOf<TaxData_T1ANew>(*this, 39)) {
        t1a->fld_fullname = fullName(*t1);
        t1a->fld_address = addressWithoutPostcode(*t1);
        t1a->fld_SIN = t1->fld_SinNum.value;
        t1a->fld_FirstName = t1->fld_FirstName.value;
        t1a->fld_LastName = t1->fld_LastName.value;
        t1a->fld_phone = t1->fld_Phone.value;
        const double columns[9] = {t1->fld_101.value + t1->fld_104.value - t1->fld_207.value
                - t1->fld_212.value - t1->fld_229.value - t1->fld_231.value,
            t1->fld_12000.value + t1->fld_121.value - t1->fld_221.value,
            t1->fld_122.value,
            t1->fld_126.value,
            t1->fld_135.value,
            t1->fld_137.value,
            t1->fld_139.value,
            t1->fld_141.value,
            t1->fld_143.value};
        for (int n = 1; n <= 9; ++n) {
            double income = 0.0, loss = 0.0;
            if (columns[n - 1] > 0.0)
                income = columns[n - 1];
            else
                loss = -columns[n - 1];
            setT1AColumn(*t1a, n, income, loss);
        }
        t1a->fld_income_10 = t1->fld_127.value;
        t1a->fld_income_11 = t1->fld_147.value;
        t1a->fld_income_19 = t1->fld_113.value + t1->fld_114.value + t1->fld_115.value
            + t1->fld_PensionSplitInc.value + t1->fld_UUCB.value + t1->fld_119.value
            + t1->fld_125.value + t1->fld_128.value + t1->fld_129.value + t1->fld_130.value
            + t1->fld_13010.value;
        t1a->fld_loss_12 = t1->fld_253.value;
        t1a->fld_loss_13 = t1->fld_254.value;
        t1a->fld_loss_14 = t1->fld_217.value;
        t1a->fld_loss_fromF244 = t1->fld_244.value;
        t1a->fld_loss_16 = t1->fld_249.value;
        t1a->fld_loss_17 = t1->fld_250.value;
        t1a->fld_loss_18 = t1->fld_256.value;
        if (!t1a->fld_a1_overwrite.value)
            t1a->fld_a1 = t1->fld_208.value + t1->fld_PensionSplitDeduction.value
                + t1->fld_213.value + t1->fld_214.value + t1->fld_215.value + t1->fld_219.value
                + t1->fld_220.value + t1->fld_222.value + t1->fld_22215.value + t1->fld_232.value
                + t1->fld_235.value;
        auto *sch3 = formOf<CTaxData_Schedule_3>(*this, 4);
        const double gains = sch3 ? sch3->fld_19900.value : 0.0;
        t1a->fld_k = gains >= 0.009 ? 0.0 : -gains;
        t1a->Calculate01();
    }

    // 12. T5004: tax shelter claims.
    if (auto *t5004 = formOf<TaxData_T5004>(*this, 55)) {
        t5004->fld_Address = t1->fld_Addr.value;
        t5004->fld_Name = fullName(*t1);
        t5004->Calculate01();
    }

    // 13. T1DD: direct deposit.
    auto *t1dd = formOf<CTaxData_T1DD>(*this, 52);
    if (t1dd) {
        t1dd->fld_firstname = t1->fld_FirstName.value;
        t1dd->fld_lastname = t1->fld_LastName.value;
        t1dd->fld_SIN = t1->fld_SinNum.value;
        t1dd->fld_addr = t1->fld_Addr.value;
        t1dd->fld_pobox = t1->fld_LargerPOBox.value;
        t1dd->fld_city = t1->fld_LargerCity.value;
        t1dd->fld_postcode = t1->fld_PostCode.value;
        t1dd->Calculate01();
    }

    // 14, 15. Filing forms; they receive identification and amounts, never a credential.
    if (auto *t183 = formOf<TaxData_T183New>(*this, 96)) {
        t183->fld_FirstName = t1->fld_FirstName.value;
        t183->fld_LastName = t1->fld_LastName.value;
        t183->fld_SIN = t1->fld_SinNum.value;
        t183->fld_Address = t1->fld_Addr.value;
        t183->fld_POBox = t1->fld_LargerPOBox.value;
        t183->fld_RuralRoute = t1->fld_Addr_RR.value;
        t183->fld_City = t1->fld_LargerCity.value;
        t183->fld_PostalCode = t1->fld_PostCode.value;
        t183->fld_150 = t1->fld_150.value;
        t183->fld_260 = t1->fld_260.value;
        t183->fld_350 = t1->fld_350.value;
        t183->fld_484 = t1->fld_484.value;
        t183->fld_485 = t1->fld_485.value;
        t183->Calculate01();
        if (t1dd)
            t183->fld_bDirectDeposit = 1;
    }
    if (auto *t185 = formOf<TaxData_T185>(*this, 181)) {
        t185->fld_FirstName = t1->fld_FirstName.value;
        t185->fld_LastName = t1->fld_LastName.value;
        t185->fld_SIN = t1->fld_SinNum.value;
        t185->fld_Address = t1->fld_Addr.value;
        t185->fld_POBox = t1->fld_LargerPOBox.value;
        t185->fld_RuralRoute = t1->fld_Addr_RR.value;
        t185->fld_City = t1->fld_LargerCity.value;
        t185->fld_PostalCode = t1->fld_PostCode.value;
        if (!t185->fld_bAmountOverride.value)
            t185->fld_Amount = t1->fld_485.value;
        t185->Calculate();
    }

    // 16, 17. Discounting and adjustment forms.
    const CPreparerSettings &settings = CPreparerSettings::instance();
    if (auto *rc71 = formOf<CTaxData_RC71>(*this, 53)) {
        const CString code = settings.text("DiscounterCode");
        if (!code.IsEmpty())
            rc71->fld_DiscounterCode = code;
        rc71->fld_FirstName = t1->fld_FirstName.value;
        rc71->fld_LastName = t1->fld_LastName.value;
        rc71->fld_SIN = t1->fld_SinNum.value;
        rc71->fld_Address = addressWithoutPostcode(*t1);
        rc71->fld_FullName = fullName(*t1);
        rc71->fld_Phone = t1->fld_Phone.value;
        rc71->fld_484 = t1->fld_484.value;
        rc71->Calculate01();
    }
    if (auto *t1adj = formOf<CTaxData_T1ADJ>(*this, 116)) {
        const CString efileNumber = settings.text("BusinessEFileNum");
        if (!efileNumber.IsEmpty())
            t1adj->fld_RepId = efileNumber;
        t1adj->fld_TaxYear = "2023";
        t1adj->fld_Name = t1->fld_LastName.value + CString(", ") + t1->fld_FirstName.value;
        t1adj->fld_SIN = t1->fld_SinNum.value;
        t1adj->Calculate01();
    }

    // 18. T1135: foreign income verification.
    if (auto *t1135 = formOf<TaxData_T1135New>(*this, 101)) {
        t1135->fld_iCalcMode = 0;
        if (t1135->isIndividual()) {
            t1135->fld_IndividualName = fullName(*t1);
            t1135->fld_LastName = t1->fld_LastName.value;
            t1135->fld_SIN = t1->fld_SinNum.value;
        }
        t1135->Calculate();
        t1135->fld_bOverwriteStatus = settings.number("OverwriteStatus") != 0 ? 1 : 0;
    }

    // 19. T1153: the client's identification only.
    if (auto *t1153 = formOf<CTaxData_T1153>(*this, 97)) {
        t1153->fld_client_name = fullName(*t1);
        t1153->fld_SIN = t1->fld_SinNum.value;
        t1153->fld_client_addr = t1->fld_Addr.value;
        t1153->fld_DOB = t1->fld_DOB;
        t1153->fld_client_city = t1->fld_LargerCity.value;
        t1153->fld_client_prov = t1->fld_ProvinceResidence.value;
        t1153->fld_client_postcode = t1->fld_PostCode.value;
    }

    // 20. The interview data follow the return; both persons write the same way.
    (void)isSpouse;
    WriteDataToWizards();
    for (STRUCT_WIZDATA_ITEM_2004 *entry : getWizList()) {
        if (entry->data)
            entry->data->Calculate02();
    }
    return 0;
}

namespace {

// a exceeds b by at least 0.009.
bool exceeds(double a, double b)
{
    return a - b >= 0.009;
}

bool isEmptySin(const CString &sin)
{
    CString trimmed = sin;
    trimmed.Replace(" ", "");
    return trimmed.IsEmpty() || trimmed.CompareNoCase("000000000") == 0;
}

// The checks that read several forms, slips or calculation results of one person.
class CrossFormChecks
{
public:
    CrossFormChecks(IndividualTaxData &person,
        TaxData_T1New &taxReturn,
        const STRUCT_SLIPDATA_CALCULATION &slips,
        _STRUCT_FORM_VALIDATE_INFO &record)
        : p(person)
        , t1(taxReturn)
        , s(slips)
        , r(record)
    { }

    void run()
    {
        slipChecks();
        beneficiaryAndPensionPlanChecks();
        dependantAndSpouseChecks();
        schedule13Checks();
        ageAndImmigrationChecks();
        provincialChecks();
        capitalAndInvestmentChecks();
        t90AndSchedule6Checks();
        schedule7Checks();
        cpt20AndOtherFormChecks();
        bankruptcyChecks();
        pensionSplitAndSplitIncomeChecks();
        minimumTaxChecks();
        sharedAmountAndExpenseChecks();
        perFormChecks();
        // A file of another year is read all the same and calculated with this year's rules.
        if (p.getTaxYear() != 2023)
            r.insertMsg1("The return file is for the tax year %s: it is calculated with the 2023 "
                         "rules. Please check it before filing.",
                QByteArray::number(p.getTaxYear()).constData());
    }

private:
    template <class T>
    T *form(ENUMTYPE_FORM id)
    {
        return dynamic_cast<T *>(p.GetFormData(id, false));
    }

    bool newImmigrant() const
    {
        return t1.IsImmigrant() && t1.fld_DOEntry.value != QDate(2023, 1, 1);
    }

    static int lifeEvents(CTaxData_Schedule_3 &s3)
    {
        CString events;
        return s3.getF17906LifeEvents(events);
    }

    int t2091Count() { return p.GetCountOfForm(147) + p.GetCountOfForm(160); }

    bool schedule3Empty(CTaxData_Schedule_3 *s3)
    {
        return !s3
            || (isZeroAmount(s3->fld_109.value) && isZeroAmount(s3->fld_13199.value)
                && isZeroAmount(s3->fld_13200.value) && isZeroAmount(s3->fld_13599.value)
                && isZeroAmount(s3->fld_15199.value) && isZeroAmount(s3->fld_15300.value)
                && isZeroAmount(s3->fld_158_netgain.value)
                && isZeroAmount(s3->fld_159_netgain.value));
    }

    void slipChecks()
    {
        bool t3Told = false;
        bool t5Told = false;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
            if (entry->type == Slip::T3 && !t3Told) {
                auto *t3 = dynamic_cast<TaxData_Slip_T3 *>(entry->data);
                if (t3 && isZeroAmount(t3->box_percent.value)) {
                    r.insertMsg("There is a T3 slip which has sharing percentage set to 0. Please "
                                "correct the sharing percentage or remove the T3 slip.");
                    t3Told = true;
                }
            }
        }
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
            if (entry->type == Slip::T5 && !t5Told) {
                auto *t5 = dynamic_cast<TaxData_Slip_T5 *>(entry->data);
                if (t5 && isZeroAmount(t5->box_percent.value)) {
                    r.insertMsg("There is a T5 slip which has sharing percentage set to 0. Please "
                                "correct the sharing percentage or remove the T5 slip.");
                    t5Told = true;
                }
            }
        }
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : p.getSlipList()) {
            if (entry->type != Slip::T5013)
                continue;
            auto *t5013 = dynamic_cast<TaxData_Slip_T5013 *>(entry->data);
            if (t5013 && t5013->box_partnershipID.value.GetLength() <= 8
                && t5013->box_taxshelterID.value.GetLength() <= 5)
                r.insertMsg("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
        }
    }

    void beneficiaryAndPensionPlanChecks()
    {
        if (t1.fld_ws_bTaxBnfry.IsChecked() && (p.GetCountOfSlip(Slip::T3) == 0 || !t1.m_bDeceased))
            r.insertMsg("Tax beneficiary for deceased person requires a T3 slip in the return.");
        if (t1.fld_ws_bTaxBnfry.IsChecked() && exceeds(1.5, t1.fld_ws_52080.value))
            r.insertMsg("Tax beneficiary amount (Field 52080) must be more than $1.");

        const int kind = t1.m_nPensionPlanKind;
        if ((kind == 0 || kind == 2) && p.HasForm(150))
            r.insertMsg("Schedule 8 is not needed, please remove it.");
        if ((kind == 0 || kind == 1) && p.HasForm(148))
            r.insertMsg("Please remove form RC381, it's not needed.");
        if (kind == 2 && !p.HasForm(148))
            r.insertMsg("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
        if (kind == 1 && !p.HasForm(150))
            r.insertMsg("Please add schedule 8 into tax return to calculate CPP contribution.");
    }

    void dependantAndSpouseChecks()
    {
        double spouseAmount = 0.0;
        if (p.getFedAmountClaimed(303, spouseAmount) && isNonZeroAmount(spouseAmount)
            && !t1.CanClaimSpouse())
            r.insertMsg("Spouse amount can be claimed if the marital status changed during the "
                        "tax year. Marital status change is claimed on page 1 of form T1.");

        if (auto *sch5 = form<TaxData_Sch5>(6)) {
            if (sch5->fld_idxDep.value > 0 && !sch5->fld_ws_ReconcileOrLivingApart.IsChecked()
                && t1.HasSpouse() && !t1.fld_m_bMarritalChange.IsChecked())
                r.insertMsg(
                    "Tax payer's was married or living with common-law partner, to claim "
                    "eligible dependant amount on line 30400 on Schedule 5, either (1)Tax payer's "
                    "marital status changed during the tax year. Claim marital status change on "
                    "page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5.");
            CString sin = sch5->fld_eqspouse_sin.value;
            sin.Trim();
            if (!sin.IsEmpty() && sin.Compare("000000000") != 0
                && (sin.CompareNoCase(t1.fld_SinNum.value) == 0
                    || sin.CompareNoCase(t1.fld_SinNumOfSpouse.value) == 0))
                r.insertMsg("S.I.N. entered in field 55295 of schedule 5 cannot be identical to "
                            "tax payer's or the spouse's S.I.N.");
        }

        const int children
            = p.getDepInfo() ? p.getDepInfo()->GetDepChildrenNumberBetweenAges(0, 17) : 0;
        if (children < int(t1.fld_30499.value))
            r.insertMsg("According to dependant information, you entered more children for field "
                        "30500.");

        double t1032Amount = 0.0;
        auto *t1032 = form<TaxData_T1032_New>(118);
        if (t1032 && t1032->fld_IsPensioner.value <= 0)
            t1032Amount = t1032->fld_Line30_J.value;
        const double pensionBase = t1.fld_115.value + t1.fld_PensionSplitInc.value
            + t1.fld_129.value - t1032Amount - t1.m_dTreatyExemptIncome
            - t1.fld_ws_129.fld_ws_5508.value - t1.fld_ws_129.fld_ws_5511.value;
        if (exceeds(t1.fld_314.value, pensionBase))
            r.insertMsg("Field 31400 of T1 is too much according to other entries in tax return.");

        if (auto *sch2 = form<TaxData_Sch2>(3)) {
            if (!t1.canClaimSch2())
                r.insertMsg("Please remove Schedule 2 because tax payer is not married or living "
                            "with common-law partner or widowed in tax year. You may need to "
                            "claim a marital status change on page 1 of T1.");
            if (exceeds(sch2->fld_35300.value, 54978))
                r.insertMsg("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
        }

        if (auto *sch8 = form<TaxData_Sch8_14>(150)) {
            if ((isPositiveAmount(sch8->fld_372.value) || isPositiveAmount(sch8->fld_374.value))
                && isZeroAmount(t1.fld_ws_5540.value))
                r.insertMsg("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP "
                            "retirement benefit reported in T4A(P) slip.");
        }
    }

    void schedule13Checks()
    {
        auto *sch13 = form<TaxData_Sch13>(139);
        if (isPositiveAmount(t1.fld_317.value)
            && (!sch13
                || (isZeroAmount(sch13->fld_5493.value) && isZeroAmount(sch13->fld_5494.value)))
            && !t1.HasSelfEmploymentIncome())
            r.insertMsg("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or "
                        "a self-employment income.");
        if (sch13) {
            if (exceeds(sch13->fld_5493.value, t1.fld_101.value))
                r.insertMsg("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
            auto *t90 = form<TaxData_T90>(171);
            if (isNonZeroAmount(sch13->fld_5494.value)
                && (!t90 || exceeds(sch13->fld_5494.value, t90->fld_10000.value)))
                r.insertMsg("Field 54494 of Schedule 13 cannot be greater than field 10000 of form "
                            "T90.");
            if (isNonZeroAmount(sch13->fld_ws_53550.value)
                && (!p.HasForm(23) || exceeds(1.0, s.T4_box24) || !t1.HasSelfEmploymentIncome2(0)))
                r.insertMsg("Field 53550 in Schedule 13 requires at least one self-employment form "
                            "and a T4 tax slip showing EI insurable earning.");
        }
        if (isNonZeroAmount(s.T4_box55_eiExempt) && (!sch13 || isZeroAmount(sch13->fld_5493.value)))
            r.insertMsg("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of "
                        "Schedule 13.");
        // The transfer to Quebec is limited to 45 % of the tax withheld outside Quebec.
        if (p.getProvince() == Province::QC && exceeds(t1.fld_438.value, s.T4_box22 * 0.45))
            r.insertMsg("Line 438 on page 4 of T1 cannot exceed 45 percent of the income tax "
                        "deducted on Non-Quebec T4 slips.");
    }

    void ageAndImmigrationChecks()
    {
        const int age = t1.GetAge();
        if (isNonZeroAmount(t1.fld_45350.value) && (age < 26 || age > 65))
            r.insertMsg("Canada traing credit (Field 45350) cannot be claimed if tax payer's age "
                        "is not between 26 and 65.");
        if (isNonZeroAmount(t1.fld_45350.value) && newImmigrant())
            r.insertMsg("Canada traing credit (Field 45350) cannot be claimed by a new immigrant "
                        "tax payer.");
        if (isNonZeroAmount(t1.fld_45355.value) && age < 18 && !t1.HasSpouse())
            r.insertMsg("Schedule 15 cannot be claimed if tax payer's age is younger than 18 and "
                        "doesn't have a spouse.");
        if (isNonZeroAmount(t1.fld_45355.value) && age < 18 && t1.HasSpouse()
            && t1.GetSpouseAge() <= 17)
            r.insertMsg("Schedule 15 cannot be claimed if tax payer and spouse are both younger "
                        "than 18.");
        if (isNonZeroAmount(t1.fld_45355.value) && newImmigrant())
            r.insertMsg("Schedule 15 cannot be claimed by a new immigrant tax payer.");

        if (auto *t778 = form<TaxData_T778New>(13)) {
            const double spouse236 = t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
            if (t1.HasSpouse() && !t778->fld_bOnlySupportPerson.IsChecked()
                && ((t778->fld_bIsHigherIncome.IsChecked() && exceeds(spouse236, t1.fld_236.value))
                    || (!t778->fld_bIsHigherIncome.IsChecked()
                        && exceeds(t1.fld_236.value, spouse236))))
                r.insertMsg("The chekbox selection for who has higher net income in form T778 is "
                            "wrongfully selected.");
        }
    }

    void provincialChecks()
    {
        p.getMultiProvsTaxMgr().Validate(r.messages,
            &t1,
            form<TaxData_Sch2>(3),
            form<TaxData_Sch5>(6),
            form<TaxData_Sch9>(9),
            form<TaxData_Sch11>(11),
            form<TaxData_T691New>(31),
            form<TaxData_T1206New>(29));
    }

    void capitalAndInvestmentChecks()
    {
        auto *s3 = form<CTaxData_Schedule_3>(4);
        if (p.HasForm(113) && !s3)
            r.insertMsg("Please add form federal Schedule 3 to your tax return when you have form "
                        "T1170 in tax return already.");
        if (auto *sch9 = form<TaxData_Sch9>(9)) {
            if (isNonZeroAmount(sch9->fld_337.value) && schedule3Empty(s3))
                r.insertMsg("You entered an amount in line 33700 of Schedule 9, please enter the "
                            "related entry in schedule 3.");
            if (isNonZeroAmount(sch9->fld_339.value) && schedule3Empty(s3))
                r.insertMsg("You entered an amount in line 33900 of Schedule 9, please enter the "
                            "related fields in schedule 3.");
        }

        const double selfIncome = t1.fld_122.value + t1.fld_135.value + t1.fld_137.value
            + t1.fld_139.value + t1.fld_141.value + t1.fld_143.value;
        const bool cppOwed = !t1.IsBankrupt() && isNonZeroAmount(selfIncome) && t1.m_nCPPMonths > 0;
        if (cppOwed && t1.m_nPensionPlanKind == 1 && !p.HasForm(150))
            r.insertMsg("Schedule 8 should be included in the tax return if field 122, 135, 137, "
                        "139, 141 or 143 of T1 is claimed.");
        if (cppOwed && t1.m_nPensionPlanKind == 2 && !p.HasForm(148))
            r.insertMsg("Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or "
                        "14300 of T1 is claimed.");

        if (auto *t1212 = form<TaxData_T1212New>(18)) {
            if (exceeds(t1212->fld_6521.value / 2.0, t1.fld_249.value))
                r.insertMsg("50 percent of Line 4 in form T1212 can be claimed on Line 249 in "
                            "section Taxable income of form T1.");
            if (isNonZeroAmount(t1212->fld_6521.value)
                && (!s3
                    || (isZeroAmount(s3->fld_13200.value) && isZeroAmount(s3->fld_13199.value))))
                r.insertMsg("Field 65210 in form T1212 requires an entry at field 13200 of "
                            "Schedule 3.");
        }

        auto *t936 = form<TaxData_T936New>(32);
        if (t936) {
            if (isNonZeroAmount(t936->fld_68080.value) && isZeroAmount(t1.fld_141.value)
                && isZeroAmount(t1.fld_143.value) && isZeroAmount(t1.fld_232.value))
                r.insertMsg(s_msg68080);
            if (isNonZeroAmount(t936->fld_68100.value) && no68100Line())
                r.insertMsg(s_msg68100);
            if (isNonZeroAmount(t936->fld_68110.value) && isZeroAmount(t1.fld_130.value))
                r.insertMsg(s_msg68110);
            if (isNonZeroAmount(t936->fld_68150.value)
                && (!s3 || isZeroAmount(s3->fld_17600.value)))
                r.insertMsg(s_msg68150);
            if (exceeds(t1.m_dCode68080Amount, t936->fld_68080.value))
                r.insertMsg("The supporting field 68080 is claimed for field 23200 of T1, or in "
                            "form T5013, T1163, and T2042. Please also enter the full amount of "
                            "field 6808 in form T936.");
            if (exceeds(t1.m_dCode68100Amount, t936->fld_68100.value))
                r.insertMsg(
                    "The supporting field 68100 is claimed for line 13000, 25100 of form "
                    "T1, or for box 26 of T3 tax slip, or box 24, 28 of T4A tax slip, or in "
                    "form T5013, T1163, and T2042. Please also enter the full amount of "
                    "field 68100 in form T936.");
            if (exceeds(t1.m_dCode68110Amount, t936->fld_68110.value))
                r.insertMsg("The supporting field 68110 is claimed for line 13000 of form T1, or "
                            "for box 28 of T4A slip. Please also enter the full amount of field "
                            "68110 in form T936.");
            if (isPositiveAmount(t936->fld_68140.value) && !s3)
                r.insertMsg("Field 68140 of form T936 needs an amount in field 17600 of Schedule "
                            "3.");
            if (isPositiveAmount(t936->fld_68150.value)
                && exceeds(t1.m_dCode68150Amount, t936->fld_68150.value))
                r.insertMsg("The supporting field 68150 is claimed for box 21 of T3 tax slip. "
                            "Please also enter the full amount of field 68150 in form T936.");
        } else if (isNonZeroAmount(t1.m_dCode68100Amount)
            || isNonZeroAmount(t1.m_dCode68110Amount)) {
            r.insertMsg("Please include form T936 in the tax return since supporting field "
                        "68100/68110 is claimed for line 13000 of T1.");
        }

        if (s3) {
            if (isPositiveAmount(s3->fld_17600.value)
                && (!t936 || exceeds(s3->fld_17600.value, t936->fld_68140.value)))
                r.insertMsg("Field 17600 of Schedule 3 requires a greater amount in field 68140 of "
                            "Form T936.");
            const int answer = s3->fld_179.value;
            if (answer == 2 && t2091Count() <= 1)
                r.insertMsg("There should be two or more form T2091 in tax return according to "
                            "Field 17900 of Schedule 3.");
            if (unsigned(answer) >= 3 && t2091Count() >= 1)
                r.insertMsg(s_msgT2091);
            if ((answer == 0 || answer == 1) && t2091Count() != 1)
                r.insertMsg("There should be only one form T2091 in tax return according to Field "
                            "17900 of Schedule 3.");
            if (s3->fld_17905.value == 0 && lifeEvents(*s3) == 0 && !p.HasForm(125))
                r.insertMsg("Answer to feild 17905 of Schedule 3 requires a form T2125 to report "
                            "property-flipping activities.");
        } else if (t2091Count() >= 1) {
            r.insertMsg(s_msgT2091);
        }

        // The second pass takes the supporting totals when the T936 holds no amount.
        const double a68080 = t936 && isNonZeroAmount(t936->fld_68080.value)
            ? t936->fld_68080.value
            : t1.m_dCode68080Amount;
        const double a68100 = t936 && isNonZeroAmount(t936->fld_68100.value)
            ? t936->fld_68100.value
            : t1.m_dCode68100Amount;
        const double a68110 = t936 && isNonZeroAmount(t936->fld_68110.value)
            ? t936->fld_68110.value
            : t1.m_dCode68110Amount;
        if (isNonZeroAmount(a68080) && isZeroAmount(t1.fld_141.value)
            && isZeroAmount(t1.fld_143.value) && isZeroAmount(t1.fld_232.value))
            r.insertMsg(s_msg68080);
        if (isNonZeroAmount(a68100) && no68100Line())
            r.insertMsg(s_msg68100);
        if (isNonZeroAmount(a68110) && isZeroAmount(t1.fld_130.value))
            r.insertMsg(s_msg68110);
        if (isNonZeroAmount(t1.m_dCode68150Amount) && (!s3 || isZeroAmount(s3->fld_17600.value)))
            r.insertMsg(s_msg68150);
    }

    bool no68100Line() const
    {
        return isZeroAmount(t1.fld_114.value) && isZeroAmount(t1.fld_115.value)
            && isZeroAmount(t1.fld_130.value) && isZeroAmount(t1.fld_141.value)
            && isZeroAmount(t1.fld_143.value) && isZeroAmount(t1.fld_251.value);
    }

    void t90AndSchedule6Checks()
    {
        auto *t90 = form<TaxData_T90>(171);
        // Before a calculation the working total is empty; the slips still say what is exempt.
        const double exempt = isNonZeroAmount(t1.m_dExemptIndianIncome) ? t1.m_dExemptIndianIncome
                                                                        : s.T4_box71 + s.T4_box88;
        if ((t1.fld_bIndianAct.IsChecked() || isPositiveAmount(exempt)) && !t90)
            r.messages.push_back(CString::asprintf(
                "Please add form [%s] into return to %s.", "T90", "report tax-exempted income"));

        auto *sch6 = form<TaxData_Sch6>(119);
        if (!sch6)
            return;
        if (t1.GetAge() < 19 && sch6->fld_38100.value > 0 && sch6->fld_38101.value > 0)
            r.insertMsg("Schedule 6 can not be claimed because you were under age 19 in the tax "
                        "year.");
        if (newImmigrant())
            r.insertMsg("Please remove Schedule 6 for CWB because the tax payer is an immigrant in "
                        "tax year.");
        auto *sch11 = form<TaxData_Sch11>(11);
        if (sch6->fld_38100.value > 0 && sch11 && exceeds(sch11->fld_ColC_Month.value, 3))
            r.insertMsg("Remove Schedule 6 because Schedule 11 indicates that tax payer attended "
                        "school full time for more than 3 months.");
        if (sch6->fld_38105.value == 0 && isZeroAmount(t1.fld_10105.value)
            && isZeroAmount(sch6->fld_386.value) && isZeroAmount(sch6->fld_389.value)
            && (!t90 || (isZeroAmount(t90->fld_10000.value) && isZeroAmount(t90->fld_10026.value))))
            r.insertMsg("Field 38105 in schedule 6 requires at least an amount in field "
                        "10105/10000/10026/38107/38109.");
        if (unsigned(sch6->fld_38105.value) >= 2
            && (isNonZeroAmount(t1.fld_10105.value) || t1.fld_bIndianAct.IsChecked()
                || isNonZeroAmount(sch6->fld_386.value) || isNonZeroAmount(sch6->fld_389.value)))
            r.insertMsg("Please answer, in field 38105 of Schedule 6, whether you want to include "
                        "tax-exempt income into calculation.");
        if (t1.IsDeceased() && t1.fld_DOD.value.isValid() && t1.fld_DOD.value < QDate(2023, 7, 1))
            r.insertMsg("Working Income Tax Benefit cannot be claimed because tax payer died "
                        "before July 1st in the tax year. Remove form Schedule 6.");
    }

    void schedule7Checks()
    {
        auto *sch7 = form<TaxData_Sch7>(7);
        if (sch7) {
            if (isPositiveAmount(sch7->fld_240.value)
                && exceeds(sch7->fld_240.value,
                    std::max(0.0, t1.fld_130.value) + t1.fld_115.value + t1.fld_129.value))
                r.insertMsg("Field 24640 in Schedule 7 cannot be greater than the total of fields "
                            "11500, 12900 and 13000 of T1.");
            if (t1.GetAge() > 71
                && (isPositiveAmount(sch7->fld_2.value) || isPositiveAmount(sch7->fld_3.value)))
                r.insertMsg("Tax payer who aged over 71 in the tax year can NOT have a RRSP "
                            "contribution.");
            const bool spouseContrib = isPositiveAmount(sch7->fld_spouse_2.value)
                || isPositiveAmount(sch7->fld_spouse_3.value);
            if (!t1.HasSpouse() && spouseContrib)
                r.insertMsg("You entered spouse RRSP amount, however, your marital status is not "
                            "married or common-law.");
            if (t1.GetSpouseAge() > 71 && spouseContrib)
                r.insertMsg("Tax payer who aged over 71 in the tax year can NOT have a RRSP "
                            "contribution.");
        }
        const double hbp = t1.fld_ws_129.fld_ws_5508.value + (sch7 ? sch7->fld_246.value : 0.0);
        if (isPositiveAmount(t1.fld_RRSP_HBPRepay_LYA.value)
            && exceeds(t1.fld_RRSP_HBPRepay_LYA.value, hbp))
            r.insertMsg("RRSP HBP repayment doesn't meet the minimum requirement according to last "
                        "year assessment.");
        const double llp = t1.fld_ws_129.fld_ws_5511.value + (sch7 ? sch7->fld_262.value : 0.0);
        if (isPositiveAmount(t1.fld_RRSP_LLPRepay_LYA.value)
            && exceeds(t1.fld_RRSP_LLPRepay_LYA.value, llp))
            r.insertMsg("RRSP LLP repayment doesn't meet the minimum requirement according to last "
                        "year assessment.");
    }

    void cpt20AndOtherFormChecks()
    {
        auto *cpt20 = form<TaxData_CPT20_New>(57);
        const bool elected = cpt20 && cpt20->hadElectedF399IncomeToPayCPP();
        if (elected && t1.m_nPensionPlanKind == 1) {
            if (auto *sch8 = form<TaxData_Sch8_14>(150)) {
                const int filed = sch8->fld_iCPT30Filed.value;
                const bool remove = t1.isCPT30AnswerNeeded() ? (filed == 0 || filed == 3
                                        || (filed == 1 && isZeroAmount(sch8->fld_CPPPaid.value)))
                                                             : sch8->getEmpUnderDeduction() < 0.009;
                if (remove)
                    r.insertMsg1("Please remove %s.", "form CPT20");
            }
        }
        if (elected && t1.m_nPensionPlanKind == 2) {
            if (auto *rc381 = form<TaxData_RC381>(148)) {
                const int filed = rc381->fld_iCPT30Filed.value;
                const bool remove = t1.isCPT30AnswerNeeded() ? (filed == 0 || filed == 3
                                        || (filed == 1 && isZeroAmount(rc381->fld_CPPPaid.value)))
                                                             : rc381->getUnderDeduction() < 0.009;
                if (remove)
                    r.insertMsg1("Please remove %s.", "form CPT20");
            }
        }

        auto *t90 = form<TaxData_T90>(171);
        if (auto *rc383 = form<TaxData_RC383>(149)) {
            if (isPositiveAmount(rc383->fld_total.value)
                && (!t90 || exceeds(rc383->fld_total.value, t90->fld_10000.value)))
                r.insertMsg("The total of Field 58750 and 58810 from RC383 cannot be greater than "
                            "the field 10000 of form T90.");
        }
        if (auto *t2017 = form<TaxData_T2017New>(37)) {
            auto *s3 = form<CTaxData_Schedule_3>(4);
            if (exceeds(t2017->fld_66844.value, t2017->fld_66843.value)
                && (!s3 || isZeroAmount(s3->fld_110.value)))
                r.insertMsg1("There should be an amount in %s.",
                    "field 11000 of schedule 3 since field 66844 is greater than field 66843");
            const bool over = exceeds(t2017->fld_6685.value, t2017->fld_66883.value);
            if (over && (!s3 || isZeroAmount(s3->fld_107.value)))
                r.insertMsg1("There should be an amount in %s.",
                    "field 10700 of schedule 3 since field 66850 is greater than field 66883 in "
                    "form T2017");
            if (over && isNonZeroAmount(t2017->fld_66883.value)
                && isZeroAmount(t2017->fld_66905.value))
                r.insertMsg1("There should be an amount in %s.", "field 66905 of form T2017");
        }
        if (p.HasForm(199) && !p.HaveSelfBusiness())
            r.messages.push_back(
                CString::asprintf("Form %s need(s) %s.", "T2039", "self employment income"));
        if (p.HasForm(193) && !p.HaveFarmIncome())
            r.insertMsg("Form T2043 needs farming income in the return, otherwise, remove form "
                        "T2043.");
    }

    void bankruptcyChecks()
    {
        const bool bankrupt = t1.IsBankrupt();
        if (bankrupt || t1.IsPostBankrupt()) {
            if (auto *sch11 = form<TaxData_Sch11>(11)) {
                const double months = t1.GetBankruptMonthsInTaxYear();
                if (sch11->fld_ColB_Month.value > months || sch11->fld_ColC_Month.value > months)
                    r.insertMsg("Number of months in form Schedule 11 can NOT be more than the "
                                "pre-bankrupt months in the tax year.");
            }
            if (auto *t2222 = form<CTaxData_T2222>(49)) {
                const int days = t1.GetBankruptDaysInTaxYear();
                if (days < int(t2222->fld_ZoneA_Days.value)
                    || days < int(t2222->fld_ZoneA_AddDays.value)
                    || days < int(t2222->fld_ZoneB_Days.value)
                    || days < int(t2222->fld_ZoneB_AddDays.value))
                    r.insertMsg("Number of days in form T2222 can NOT be greater than the "
                                "pre-bankrupt days in the tax year.");
            }
        }
        if (!bankrupt)
            return;
        if (isPositiveAmount(t1.fld_ws_129.fld_ws_5508.value)
            || isPositiveAmount(t1.fld_ws_129.fld_ws_5511.value))
            r.insertMsg("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment "
                        "amount at field 12900 on page 2 of T1.");
        if (p.HasForm(119))
            r.insertMsg("Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please "
                        "remove tax form Schedule 6.");
        if (auto *sch7 = form<TaxData_Sch7>(7)) {
            if (isPositiveAmount(sch7->fld_246.value) || isPositiveAmount(sch7->fld_262.value))
                r.insertMsg("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or "
                            "LLP repayment at field 24620 in Schedule 7.");
        }
    }

    void pensionSplitAndSplitIncomeChecks()
    {
        if (auto *t1032 = form<TaxData_T1032_New>(118)) {
            if (!t1.canClaimT1032())
                r.insertMsg1("Please remove %s.",
                    "T1032 of Split Pension Income, or confirm a separation with spouse for less "
                    "than 90 days in the tax year on page 1 of T1");
            const CString &sin = t1.fld_SinNumOfSpouse.value;
            if (isEmptySin(sin) || !CheckSIN(sin))
                r.insertMsg("Please enter spouse social insurance number on page 1 of T1 as "
                            "required by form T1032.");
            if (t1032->fld_IsPensioner.value <= 0 && isZeroAmount(t1032->fld_68020.value)
                && exceeds(t1032->fld_68026.value, t1.fld_130.value))
                r.insertMsg("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
            if (t1032->fld_IsPensioner.value <= 0
                && exceeds(t1032->fld_68040.value - t1032->fld_68050.value, t1.fld_437.value))
                r.insertMsg("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 "
                            "of form T1032.");
        }
        if (auto *t1206 = form<TaxData_T1206New>(29)) {
            if (isNonZeroAmount(t1206->fld_6835.value)
                && exceeds(t1206->fld_6835.value, t1.fld_12000.value))
                r.insertMsg("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
            if (isNonZeroAmount(t1206->fld_6834.value)
                && exceeds(t1206->fld_6834.value, t1.fld_12010.value))
                r.insertMsg("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
            if (exceeds(t1206->fld_6836.value, t1.fld_232.value))
                r.insertMsg("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
        }
    }

    void minimumTaxChecks()
    {
        const bool no221or232 = isZeroAmount(t1.fld_221.value) && isZeroAmount(t1.fld_232.value);
        const bool no122 = isZeroAmount(t1.fld_122.value) && no221or232;
        const bool no224 = isZeroAmount(t1.fld_224.value) && no221or232;
        auto *t691 = form<TaxData_T691New>(31);
        if (t691) {
            if (isNonZeroAmount(t691->fld_6782.value) && no221or232)
                r.insertMsg("Field 67820 of form T691 requires an entry at field 22100 or 23200 of "
                            "T1.");
            if (isNonZeroAmount(t691->fld_6783.value) && !p.HaveRentalIncome())
                r.insertMsg("You cannot enter an amount at line 6783 in T691 while there is no "
                            "amount claimed at line 12600 in T1.");
            if (isNonZeroAmount(t691->fld_6784.value) && no122)
                r.insertMsg("You cannot enter an amount at line 6784 in T691 while there is no "
                            "amount claimed at field 12200, 22100 or 23200 in T1.");
            if (isNonZeroAmount(t691->fld_6786.value) && no224)
                r.insertMsg("You cannot enter an amount at line 6786 in T691 while there is no "
                            "amount claimed at line 22100, 22400 or 23200 in T1.");
            if (exceeds(t1.fld_ws_6782.value, t691->fld_6782.value))
                r.insertMsg("Supporting field 67820 for field 22100 or 23200 of T1 is entered, "
                            "however the full amount of field 6782 is NOT entered in Alternative "
                            "Minimum Tax form T691.");
            if (exceeds(t1.fld_ws_6783.value, t691->fld_6783.value))
                r.insertMsg("Supporting field 67830 for field 12600 of T1 is entered, however the "
                            "full amount of field 6783 is NOT entered in Alternative Minimum Tax "
                            "form T691.");
            if (exceeds(t1.fld_ws_6784.value, t691->fld_6784.value))
                r.insertMsg("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is "
                            "entered, however the full amount of field 6784 is NOT entered in "
                            "Alternative Minimum Tax form T691.");
            if (exceeds(t1.fld_ws_6786.value, t691->fld_6786.value))
                r.insertMsg("Supporting field 6786 for field 221, 224 or 232 is entered in T1 "
                            "return, however the full amount of field 6786 is NOT entered in "
                            "Alternative Minimum Tax form T691.");
            return;
        }
        if (isNonZeroAmount(t1.fld_ws_6782.value) && no221or232)
            r.insertMsg("Claiming supporting field 67820 requires an amount at field 22100 or "
                        "23200 of form T1.");
        if (isNonZeroAmount(t1.fld_ws_6783.value) && !p.HaveRentalIncome())
            r.insertMsg("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
        if (isNonZeroAmount(t1.fld_ws_6784.value) && no122)
            r.insertMsg(
                "Claiming supporting field 67840 requires an amount at line 12200, 22100 or "
                "23200 of T1.");
        if (isNonZeroAmount(t1.fld_ws_6786.value) && no224)
            r.insertMsg(
                "Claiming supporting field 67860 requires an amount at line 22100, 22400 or "
                "23200 of T1.");
    }

    void sharedAmountAndExpenseChecks()
    {
        if (auto *t1172 = form<TaxData_T1172New>(17)) {
            if (exceeds(t1172->fld_68270.value + t1172->fld_68280.value, t1.fld_130.value))
                r.insertMsg(
                    "Field 68270 and field 68280 in form T1172 cannot be greater than field "
                    "13000 of T1.");
        }
        if (auto *t5004 = form<TaxData_T5004>(55)) {
            if (exceeds(t1.m_dCode67650Amount, t5004->fld_6765.value))
                r.insertMsg(
                    "The supporting field 67650 is claimed for box 11 of T5003 slip, or for "
                    "field 22400, 23200 of form T1, or in form T5013, T776, T1163, T2042, "
                    "T2124, T2121. Please also enter the full amount of field 6765 in form "
                    "T5004.");
        }
        if (s.T4_fisherBox14Taxed > 0 && p.HasForm(51)) {
            double supported = 0.0;
            for (STRUCT_FORMDATA_ITEM_2004 *entry : p.getFormList()) {
                if (entry->type != 51)
                    continue;
                if (auto *t2121 = dynamic_cast<TaxData_T2121New *>(entry->data))
                    supported += t2121->fld_5345.value;
            }
            if (isZeroAmount(supported))
                r.insertMsg("You reported income tax deducted in T4F tax slip, however, you didn't "
                            "enter box 14 of the T4F slip as supporting field 5345 income with tax "
                            "withheld at the bottom on page 1 of form T2121.");
        }
        // A fishing statement or a partnership's fishing income counts as a source.
        if (t1.m_bHasFisherT4 && !p.HasForm(51) && t1.m_nT5013FishingCount == 0)
            r.insertMsg("You added fishing related T4 slip in tax return, you also need to add "
                        "form T2121 to report the details of fishing activity.");
        if (p.HasForm(14) && !t1.fld_ws_31600.fld_ws316_claim.IsChecked())
            r.insertMsg("Form T929 can be included in the tax return only when disability amount "
                        "is claimed on field 316 of Schedule 1.");
        if ((p.HasForm(59) || p.HasForm(179) || p.HasForm(92)) && isZeroAmount(t1.fld_229.value))
            r.insertMsg("Please remove form T777/T777S or TL2 from the tax return, because there "
                        "is no work expense claimed on line 22900 of T1.");
    }

    void perFormChecks()
    {
        bool placementAgency = false;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : p.getFormList()) {
            if (entry->type == 15) {
                auto *t1163 = dynamic_cast<TaxData_T1163New *>(entry->data);
                if (t1163 && t1163->fld_farmsteadprov.value != t1.getMainTaxProvince())
                    r.insertMsg("The province of main farmstead is not same as residence province "
                                "on Dec. 31.");
            }
            if (entry->type == 125 || entry->type == 131) {
                auto *t2125 = dynamic_cast<TaxData_T2125_New *>(entry->data);
                if (t2125 && t2125->fld_bPlacementAgencyIncome.IsChecked())
                    placementAgency = true;
            }
        }
        if (placementAgency && p.GetCountOfSlip(Slip::T4) == 0)
            r.insertMsg1("There is no [%s] tax slip in the return.", "T4");
        if (!placementAgency && s.T4_hasCode11)
            r.insertMsg("You claimed placement agency income in T4 slip; however, you didn't "
                        "report the income in any self-employment business form.");
        if (!p.HasForm(125) && s.T1204_count > 0)
            r.messages.push_back(CString::asprintf("Tax form %s is needed because %s.",
                "T2125",
                "tax slip T1204 is entered into tax return"));
    }

    static constexpr const char *s_msg68080
        = "Field 68080, in form T936 or reported as supporting field, requires an entry at field "
          "14100, 14300 or 23200 of form T1.";
    static constexpr const char *s_msg68100
        = "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 "
          "or 25100 of form T1.";
    static constexpr const char *s_msg68110
        = "Field 68110 in form T936 can be claimed only when there is an amount at field 13000 of "
          "T1.";
    static constexpr const char *s_msg68150
        = "Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field "
          "176 of Schedule 3.";
    static constexpr const char *s_msgT2091
        = "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.";

    IndividualTaxData &p;
    TaxData_T1New &t1;
    const STRUCT_SLIPDATA_CALCULATION &s;
    _STRUCT_FORM_VALIDATE_INFO &r;
};

} // namespace

void IndividualTaxData::Validate(
    unsigned char purpose, std::list<_STRUCT_FORM_VALIDATE_INFO *> &records)
{
    // A section 216 return has its own forms and no T1 checks.
    if (m_nProvince == Province::Section216)
        return;

    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (!entry->data)
            continue;
        auto *record = new _STRUCT_FORM_VALIDATE_INFO;
        entry->data->Validate(purpose, record->messages);
        if (record->messages.empty()) {
            delete record;
            continue;
        }
        record->kind = _STRUCT_FORM_VALIDATE_INFO::KindSlip;
        record->id = entry->type;
        records.push_back(record);
    }

    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    const bool bankrupt = t1 && t1->IsBankrupt();
    // Copied first: validating a form must not invalidate the walk.
    const FormList forms = m_formList;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : forms) {
        if (!entry->data)
            continue;
        if (bankrupt && IsSFDForm(entry->type) && entry->type != 147 && entry->type != 160)
            continue;
        auto *record = new _STRUCT_FORM_VALIDATE_INFO;
        entry->data->Validate(purpose, record->messages);
        if (record->messages.empty()) {
            delete record;
            continue;
        }
        record->kind = _STRUCT_FORM_VALIDATE_INFO::KindForm;
        record->id = entry->type;
        records.push_back(record);
    }

    STRUCT_SLIPDATA_CALCULATION slips;
    std::set<ENUMTYPE_FORM> formIds;
    PrepareSlipsBeforeCalculate(slips, formIds);

    // Without a T1 there is nothing to compare the forms with.
    t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    if (!t1)
        return;
    auto *record = new _STRUCT_FORM_VALIDATE_INFO;
    record->kind = _STRUCT_FORM_VALIDATE_INFO::KindCrossForm;
    CrossFormChecks(*this, *t1, slips, *record).run();
    if (record->messages.empty())
        delete record;
    else
        records.push_back(record);
}

int IndividualTaxData::AnyMsgBeforeNetfile(unsigned char, bool)
{
    static const QString title = QStringLiteral("Quillora Warning Message");
    const FormList forms = m_formList;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : forms) {
        if (!entry->data)
            continue;
        std::list<CString> warnings;
        entry->data->Warning(warnings);
        for (const CString &text : warnings)
            if (!CYesNoContinueDlg::warnYesNoMsg(nullptr, title, text))
                return 0;
    }
    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    auto *sch11 = dynamic_cast<TaxData_Sch11 *>(GetFormData(11, false));
    return m_pMultiProvsTaxMgr->AnyMsgBeforeNetfile(t1, sch11) ? 1 : 0;
}

namespace {

// Result lines copied from the T1 line of the same number.
using T1KSAmount = CFloatField TaxData_T1KSNew::*;
using T1Amount = CFloatField TaxData_T1New::*;
struct T1LineCopy
{
    T1KSAmount target;
    T1Amount source;
};

#define SAME_LINE(n)                                                                               \
    {                                                                                              \
        &TaxData_T1KSNew::field_##n, &TaxData_T1New::fld_##n                                       \
    }
const T1LineCopy s_t1Lines[] = {SAME_LINE(101),
    SAME_LINE(102),
    SAME_LINE(104),
    SAME_LINE(113),
    SAME_LINE(114),
    SAME_LINE(115),
    SAME_LINE(119),
    SAME_LINE(121),
    SAME_LINE(122),
    SAME_LINE(125),
    SAME_LINE(160),
    SAME_LINE(126),
    SAME_LINE(127),
    SAME_LINE(156),
    SAME_LINE(128),
    SAME_LINE(129),
    SAME_LINE(130),
    SAME_LINE(162),
    SAME_LINE(135),
    SAME_LINE(164),
    SAME_LINE(137),
    SAME_LINE(166),
    SAME_LINE(139),
    SAME_LINE(168),
    SAME_LINE(141),
    SAME_LINE(170),
    SAME_LINE(143),
    SAME_LINE(144),
    SAME_LINE(145),
    SAME_LINE(146),
    SAME_LINE(147),
    SAME_LINE(150),
    SAME_LINE(206),
    SAME_LINE(207),
    SAME_LINE(208),
    SAME_LINE(212),
    SAME_LINE(213),
    SAME_LINE(214),
    SAME_LINE(215),
    SAME_LINE(228),
    SAME_LINE(217),
    SAME_LINE(219A),
    SAME_LINE(219),
    SAME_LINE(230),
    SAME_LINE(220),
    SAME_LINE(221),
    SAME_LINE(222),
    SAME_LINE(22215),
    SAME_LINE(224),
    SAME_LINE(229),
    SAME_LINE(231),
    SAME_LINE(232),
    SAME_LINE(233),
    SAME_LINE(234),
    SAME_LINE(235),
    SAME_LINE(236),
    SAME_LINE(244),
    SAME_LINE(249),
    SAME_LINE(250),
    SAME_LINE(251),
    SAME_LINE(252),
    SAME_LINE(253),
    SAME_LINE(254),
    SAME_LINE(255),
    SAME_LINE(256),
    SAME_LINE(257),
    SAME_LINE(260),
    SAME_LINE(420),
    SAME_LINE(421),
    SAME_LINE(422),
    SAME_LINE(428),
    SAME_LINE(432),
    SAME_LINE(437),
    SAME_LINE(435),
    SAME_LINE(438),
    SAME_LINE(439),
    SAME_LINE(440),
    SAME_LINE(441),
    SAME_LINE(448),
    SAME_LINE(450),
    SAME_LINE(452),
    SAME_LINE(453),
    SAME_LINE(454),
    SAME_LINE(456),
    SAME_LINE(457),
    SAME_LINE(468),
    SAME_LINE(469),
    SAME_LINE(476),
    SAME_LINE(479),
    SAME_LINE(482),
    SAME_LINE(483),
    SAME_LINE(465),
    SAME_LINE(466),
    {&TaxData_T1KSNew::field_152, &TaxData_T1New::fld_11410},
    {&TaxData_T1KSNew::field_116, &TaxData_T1New::fld_PensionSplitInc},
    {&TaxData_T1KSNew::field_117, &TaxData_T1New::fld_UUCB},
    {&TaxData_T1KSNew::field_120, &TaxData_T1New::fld_12000},
    {&TaxData_T1KSNew::field_180, &TaxData_T1New::fld_12010},
    {&TaxData_T1KSNew::field_210, &TaxData_T1New::fld_PensionSplitDeduction},
    {&TaxData_T1KSNew::field_430, &TaxData_T1New::fld_42120},
    {&TaxData_T1KSNew::TaxRefund, &TaxData_T1New::fld_484},
    {&TaxData_T1KSNew::TaxBalanceDue, &TaxData_T1New::fld_485}};
#undef SAME_LINE

#define SAME_KEY(key)                                                                              \
    {                                                                                              \
        &TaxData_T1KSNew::key, &TaxData_T1New::key                                                 \
    }
const T1LineCopy s_t1Credits[] = {SAME_KEY(fld_300),
    SAME_KEY(fld_301),
    SAME_KEY(fld_303),
    SAME_KEY(fld_308),
    SAME_KEY(fld_310),
    SAME_KEY(fld_312),
    SAME_KEY(fld_31285),
    SAME_KEY(fld_313),
    SAME_KEY(fld_31350),
    SAME_KEY(fld_314),
    SAME_KEY(fld_316),
    SAME_KEY(fld_317),
    SAME_KEY(fld_CAN_emp_amt),
    SAME_KEY(fld_318),
    SAME_KEY(fld_319),
    SAME_KEY(fld_323),
    SAME_KEY(fld_324),
    SAME_KEY(fld_326),
    SAME_KEY(fld_330),
    SAME_KEY(fld_331),
    SAME_KEY(fld_332),
    SAME_KEY(fld_335),
    SAME_KEY(fld_338),
    SAME_KEY(fld_349),
    SAME_KEY(fld_350),
    SAME_KEY(fld_409),
    SAME_KEY(fld_410),
    SAME_KEY(fld_412),
    SAME_KEY(fld_413),
    SAME_KEY(fld_414),
    SAME_KEY(fld_431),
    SAME_KEY(fld_433),
    {&TaxData_T1KSNew::fld_304, &TaxData_T1New::fld_30425},
    {&TaxData_T1KSNew::fld_305, &TaxData_T1New::fld_30400},
    {&TaxData_T1KSNew::fld_367, &TaxData_T1New::fld_30500},
    {&TaxData_T1KSNew::fld_307, &TaxData_T1New::fld_30450},
    {&TaxData_T1KSNew::fld_369, &TaxData_T1New::fld_31270},
    {&TaxData_T1KSNew::fld_424, &TaxData_T1New::fld_40424},
    {&TaxData_T1KSNew::fld_425, &TaxData_T1New::fld_40425},
    {&TaxData_T1KSNew::fld_427, &TaxData_T1New::fld_40427}};
#undef SAME_KEY

using Sch3Amount = CFloatField CTaxData_Schedule_3::*;
struct Sch3Copy
{
    T1KSAmount target;
    Sch3Amount source;
};
#define SAME_KEY(key)                                                                              \
    {                                                                                              \
        &TaxData_T1KSNew::key, &CTaxData_Schedule_3::key                                           \
    }
const Sch3Copy s_sch3Lines[] = {SAME_KEY(fld_106),
    SAME_KEY(fld_107),
    SAME_KEY(fld_109),
    SAME_KEY(fld_110),
    SAME_KEY(fld_123),
    SAME_KEY(fld_124),
    SAME_KEY(fld_154),
    SAME_KEY(fld_155),
    {&TaxData_T1KSNew::fld_131, &CTaxData_Schedule_3::fld_13199},
    {&TaxData_T1KSNew::fld_132, &CTaxData_Schedule_3::fld_13200},
    {&TaxData_T1KSNew::fld_136, &CTaxData_Schedule_3::fld_13599},
    {&TaxData_T1KSNew::fld_138, &CTaxData_Schedule_3::fld_13800},
    {&TaxData_T1KSNew::fld_151, &CTaxData_Schedule_3::fld_15199},
    {&TaxData_T1KSNew::fld_153, &CTaxData_Schedule_3::fld_15300},
    {&TaxData_T1KSNew::fld_158, &CTaxData_Schedule_3::fld_158_netgain},
    {&TaxData_T1KSNew::fld_159, &CTaxData_Schedule_3::fld_159_netgain},
    {&TaxData_T1KSNew::fld_161, &CTaxData_Schedule_3::fld_16100},
    {&TaxData_T1KSNew::fld_174, &CTaxData_Schedule_3::fld_17400},
    {&TaxData_T1KSNew::fld_176, &CTaxData_Schedule_3::fld_17600},
    {&TaxData_T1KSNew::fld_178, &CTaxData_Schedule_3::fld_17800}};
#undef SAME_KEY

using T1AAmount = CFloatField TaxData_T1ANew::*;
struct T1ACopy
{
    T1KSAmount target;
    T1AAmount source;
};
#define SAME_KEY(key)                                                                              \
    {                                                                                              \
        &TaxData_T1KSNew::key, &TaxData_T1ANew::key                                                \
    }
const T1ACopy s_t1aLines[] = {SAME_KEY(fld_6625),
    SAME_KEY(fld_6626),
    SAME_KEY(fld_6627),
    SAME_KEY(fld_6630),
    SAME_KEY(fld_6631),
    SAME_KEY(fld_6632),
    SAME_KEY(fld_6642),
    SAME_KEY(fld_6643),
    SAME_KEY(fld_6644),
    SAME_KEY(fld_6648),
    SAME_KEY(fld_6649),
    SAME_KEY(fld_6650),
    {&TaxData_T1KSNew::fld_6636, &TaxData_T1ANew::fld_l},
    {&TaxData_T1KSNew::fld_6637, &TaxData_T1ANew::fld_m},
    {&TaxData_T1KSNew::fld_6638, &TaxData_T1ANew::fld_n}};
#undef SAME_KEY

// Adjusted net income for the benefit estimates.
double ownAdjustedIncome(const TaxData_T1New &t1)
{
    return t1.fld_236.value + t1.fld_ws_23200.fld_ws232_RDSP_repayment.value - t1.fld_125.value;
}

double spouseAdjustedIncome(const TaxData_T1New &t1)
{
    if (!t1.HasSpouse())
        return 0.0;
    return t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value + t1.fld_spouse_RDSP_repayment.value
        - t1.fld_spouse_RDSP_income.value;
}

// The provincial summary block of the tax result form, cleared before the managers refill it;
// three amounts that the managers do not write keep their values.
void clearProvincialSummary(TaxData_T1KSNew &t1ks)
{
    const std::vector<CField *> &fields = t1ks.fields();
    auto first = std::find(fields.begin(), fields.end(), &t1ks.fld_5600);
    auto last = std::find(fields.begin(), fields.end(), &t1ks.fld_5920);
    if (first == fields.end() || last == fields.end())
        return;
    for (auto it = first; it <= last; ++it) {
        if (*it == &t1ks.fld_5829 || *it == &t1ks.fld_5838 || *it == &t1ks.fld_5833)
            continue;
        (*it)->ResetToDefault();
    }
}

} // namespace

// ---- Tax result update ----

void IndividualTaxData::UpdateT1KS(bool handOnPassword, IndividualTaxData *other)
{
    auto *t1ks = formOf<TaxData_T1KSNew>(*this, 93);
    if (!t1ks)
        return;

    if (handOnPassword) {
        // Only the hash ever reaches the persons and the forms.
        const CString stored = ReturnPassword::toStoredForm(t1ks->fld_ws_savePassword.value);
        t1ks->fld_ws_savePassword = stored;
        setReturnPassword(stored);
        if (other) {
            other->setReturnPassword(stored);
            if (auto *otherT1KS = formOf<TaxData_T1KSNew>(*other, 93))
                otherT1KS->fld_ws_savePassword = stored;
        }
    }

    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    auto *t1a = formOf<TaxData_T1ANew>(*this, 39);
    auto *sch3 = formOf<CTaxData_Schedule_3>(*this, 4);
    auto *sch5 = formOf<TaxData_Sch5>(*this, 6);
    t1ks->fld_GST_credit = 0.0;
    t1ks->fld_TrilliumBenefit = 0.0;
    t1ks->fld_ProvChildBenefit = 0.0;

    if (!t1) {
        t1ks->resetT1Part();
    } else {
        // Identification.
        t1ks->fld_iTaxProv = getProvince();
        t1ks->FirstName = t1->fld_FirstName.value;
        t1ks->LastName = t1->fld_LastName.value;
        CString text;
        t1->ConstructFullName(text);
        t1ks->FullName = text;
        t1ks->field_TP_name2 = text;
        t1ks->field_TP_name = text;
        t1ks->fld_Phone = t1->fld_Phone.value;
        t1ks->LargerPOBox = t1->fld_LargerPOBox.value;
        t1ks->LargerCity = t1->fld_LargerCity.value;
        t1ks->Province = t1->fld_Province.value;
        t1ks->PostCode = t1->fld_PostCode.value;
        text.Empty();
        t1->GetFullAddressWithoutPostcode(0, text);
        t1ks->Addr = text;
        t1ks->Careof = "";
        t1ks->fld_SIN = t1->fld_SinNum.value;
        t1ks->SinNumOfSpouse = t1->fld_SinNumOfSpouse.value;
        t1ks->FirstNameSpouse = t1->fld_FirstNameOfSpouse.value;
        t1ks->EFileNumber = t1->fld_EfilerID.value;
        t1ks->EFileConfirmation = t1->fld_ConfirmCode.value;
        t1ks->nLanguage = t1->fld_nLanguage.value;
        t1ks->DOD = t1->fld_DOD.value;
        t1ks->nMaritalStatus = t1->fld_nMaritalStatus.value;
        t1ks->DOB = t1->fld_DOB.value;
        t1ks->bSpouseSelfEmp = t1->fld_bSpouseSelfEmp.value;
        t1ks->m_bMarritalChange = t1->fld_m_bMarritalChange.value;
        t1ks->nForeignProperty = t1->fld_nForeignProperty.value;
        t1ks->nElectoral = t1->fld_nElectoral.value;
        t1ks->m_iSameNameAddrAsLastYear = t1->fld_m_iSameNameAddrAsLastYear.value;
        t1ks->m_bRefundTransfer = t1->fld_m_bRefundTransfer.value;
        t1ks->SpouseDOB = t1->fld_DOBSpouse.value;
        t1ks->SpouseIncomeLine236 = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        t1ks->fld_5230 = t1->fld_ws_spouseinc.fld_5230.value;
        t1ks->SpouseIncomeLine260 = t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value;
        t1ks->fld_5229 = 0.0;
        t1ks->field_taxyear = "2023";

        // T1 lines.
        for (const T1LineCopy &row : s_t1Lines)
            t1ks->*row.target = (t1->*row.source).value;
        t1ks->field_farmincome_section31 = t1->fld_ws141_farmincome_section31.value;
        t1ks->field_209 = 0.0;
        t1ks->field_248 = 0.0;
        t1ks->field_449 = 0.0;
        t1ks->field_licensed_260 = 0.0;

        t1ks->IsRefund = t1->fld_483.value < 0.009 ? 1 : 0;
        t1ks->field_taxrate = isNonZeroAmount(t1->fld_150.value)
            ? t1->fld_435.value / t1->fld_150.value * 100.0
            : 0.0;

        t1ks->fld_profname = t1->fld_profname.value;
        t1ks->fld_profphone = t1->fld_profphone.value;
        t1ks->fld_profaddr1 = t1->fld_profaddr1.value;
        t1ks->fld_profaddr2 = t1->fld_profaddr2.value;
        t1ks->field_preparer = t1->fld_profname.value;

        // Next year's RRSP deduction limit: 18 % of earned income, capped, less the pension
        // adjustment.
        const double earned = t1->fld_101.value + t1->fld_104.value + t1->fld_122.value
            + t1->fld_126.value + t1->fld_128.value + t1->fld_135.value + t1->fld_137.value
            + t1->fld_139.value + t1->fld_141.value + t1->fld_143.value - t1->fld_220.value;
        const double limit = earned < 0.0 ? 0.0 : std::min(earned * 0.18, 31560.0);
        t1ks->fld_RRSP_Limit_NextYear = std::max(limit - t1->fld_206.value, 0.0);
    }

    if (!sch3)
        t1ks->fld_CapitalLoss = 0.0;
    else if (t1a)
        t1ks->fld_CapitalLoss = t1a->fld_p.value;
    else
        t1ks->fld_CapitalLoss = sch3->fld_19900.value < 0.009 ? -sch3->fld_19900.value : 0.0;

    // Benefit estimates.
    bool gstComputed = false;
    if (t1) {
        const double own = ownAdjustedIncome(*t1);
        const bool switched = t1ks->fld_GST_switch.IsChecked();
        const int children = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberForLine305() : 0;
        const int others = m_pDepInfo ? m_pDepInfo->GetDepOtherThanChildrenNumberForLine305() : 0;
        if (!t1->HasSpouse()) {
            if (isBenefitEligible(other) && !switched) {
                const int k = children + (others > 0 ? 1 : 0);
                t1ks->fld_GST_credit = CalculateGSTCredit(own, false, 0.0, k > 0, k - 1);
                gstComputed = true;
            }
        } else if (isBenefitEligible(other)) {
            const double spouse = spouseAdjustedIncome(*t1);
            const bool spouseEligible
                = other ? other->isBenefitEligible(this) : !t1->fld_bSpouseNonResident.IsChecked();
            // The spouse with the lower adjusted net income carries the credit unless switched.
            const bool carry
                = switched ? (spouseEligible && own > spouse) : (!spouseEligible || own <= spouse);
            if (carry) {
                t1ks->fld_GST_credit = CalculateGSTCredit(own, true, spouse, false, children);
                gstComputed = true;
            }
        }

        if (!t1ks->fld_CCTB_switch.IsChecked()) {
            const int under6 = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges(0, 5) : 0;
            const int from6 = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges(6, 17) : 0;
            // Infirm dependants under 18 are the infirm children of that age.
            const int infirm
                = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) : 0;
            t1ks->fld_CCTB = CalculateCCB2016(
                getProvince(), under6, from6, infirm, own + spouseAdjustedIncome(*t1));
        } else {
            t1ks->fld_CCTB = 0.0;
        }
    }
    CalculateOtherBenefits(gstComputed, other);

    // Moving expenses above what could be deducted this year.
    std::list<STRUCT_FORMDATA_ITEM_2004 *> movingForms;
    GetFormDataList(102, movingForms);
    double movingCarryForward = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : movingForms) {
        if (auto *t1m = dynamic_cast<TaxData_T1MNew *>(entry->data))
            movingCarryForward
                += std::max(t1m->fld_net_move_exp.value - t1m->fld_allowable_move_exp.value, 0.0);
    }
    t1ks->fld_T1M_CarryForward = movingCarryForward;

    if (t1) {
        for (const T1LineCopy &row : s_t1Credits)
            t1ks->*row.target = (t1->*row.source).value;
    }

    auto *sch2 = formOf<TaxData_Sch2>(*this, 3);
    t1ks->fld_351 = sch2 ? sch2->fld_351.value : 0.0;
    t1ks->fld_353 = sch2 ? sch2->fld_35200.value : 0.0;
    t1ks->fld_355 = sch2 ? sch2->fld_355.value : 0.0;
    t1ks->fld_357 = sch2 ? sch2->fld_357.value : 0.0;
    t1ks->fld_360 = sch2 ? sch2->fld_360.value : 0.0;
    t1ks->fld_361 = sch2 ? sch2->fld_35300.value : 0.0;

    for (const Sch3Copy &row : s_sch3Lines)
        t1ks->*row.target = sch3 ? (sch3->*row.source).value : 0.0;
    t1ks->fld_173 = 0.0;
    t1ks->fld_195 = 0.0;

    auto *sch7 = formOf<TaxData_Sch7>(*this, 7);
    t1ks->fld_240 = sch7 ? sch7->fld_240.value : 0.0;
    t1ks->fld_245 = sch7 ? sch7->fld_245.value : 0.0;
    t1ks->fld_246 = sch7 ? sch7->fld_246.value : 0.0;
    t1ks->fld_247 = sch7 ? sch7->fld_247.value : 0.0;
    t1ks->fld_259 = sch7 ? sch7->fld_259.value : 0;
    t1ks->fld_262 = sch7 ? sch7->fld_262.value : 0.0;
    t1ks->fld_263 = sch7 ? sch7->fld_263.value : 0.0;
    t1ks->fld_264 = sch7 ? sch7->fld_264.value : 0;
    t1ks->fld_unused_RRSP = sch7 ? sch7->fld_Unused.value : 0.0;
    t1ks->fld_371 = 0.0;
    t1ks->fld_373 = 0.0;

    auto *sch9 = formOf<TaxData_Sch9>(*this, 9);
    t1ks->fld_337 = sch9 ? sch9->fld_337.value : 0.0;
    t1ks->fld_339 = sch9 ? sch9->fld_339.value : 0.0;
    t1ks->fld_340 = sch9 ? sch9->fld_34000.value : 0.0;
    t1ks->fld_342 = sch9 ? sch9->fld_34200.value : 0.0;

    if (auto *sch11 = formOf<TaxData_Sch11>(*this, 11)) {
        t1ks->fld_320 = sch11->getF59140();
        t1ks->fld_327 = sch11->fld_transferamt.value;
        t1ks->fld_Tuition_Unused_Fed = sch11->fld_carryforward.value;
    } else {
        t1ks->fld_320 = 0.0;
        t1ks->fld_321 = 0.0;
        t1ks->fld_322 = 0.0;
        t1ks->fld_327 = 0.0;
        t1ks->fld_Tuition_Unused_Fed = 0.0;
    }

    t1ks->fld_167 = 0.0;
    t1ks->fld_169 = 0.0;
    t1ks->fld_133 = 0.0;
    t1ks->fld_148 = 0.0;
    t1ks->fld_443 = 0.0;
    t1ks->fld_446 = 0.0;

    for (const T1ACopy &row : s_t1aLines)
        t1ks->*row.target = t1a ? (t1a->*row.source).value : 0.0;
    if (t1a)
        t1ks->fld_6655 = QDate::currentDate();
    else
        t1ks->fld_6655.setZero();

    auto *t1dd = formOf<CTaxData_T1DD>(*this, 52);
    t1ks->fld_460 = t1dd ? t1dd->fld_460.value : CString();
    t1ks->fld_461 = t1dd ? t1dd->fld_461.value : CString();
    t1ks->fld_462 = t1dd ? t1dd->fld_462.value : CString();
    t1ks->fld_463 = 0;
    t1ks->fld_471 = "";
    t1ks->fld_472 = "";
    t1ks->fld_473 = "";

    clearProvincialSummary(*t1ks);

    auto *t2203 = formOf<TaxData_T2203>(*this, 156);
    if (t2203)
        t2203->initAmounts();
    m_pMultiProvsTaxMgr->UpdateT1KST2203(t1ks, t2203, sch5, sch9);
    if (t2203 && t1)
        t2203->fld_total_tax = t1->fld_428.value;

    t1ks->Calculate01();
}

bool IndividualTaxData::isBenefitEligible(IndividualTaxData *)
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1 || t1->IsDeceasedForEfileReporting() || t1->IsEmmigrant())
        return false;
    if (t1->HasSpouse())
        return true;
    if (m_pDepInfo
        && (m_pDepInfo->GetDepChildrenNumberForLine305() > 0
            || m_pDepInfo->GetDepOtherThanChildrenNumberForLine305() > 0))
        return true;
    const int age = t1->GetAge();
    return age > 17 || (age == 17 && t1->GetBirthMonth() >= 1 && t1->GetBirthMonth() <= 6);
}

bool IndividualTaxData::isFHSAEligible()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (!t1)
        return false;
    const int age = t1->GetAge();
    return age >= 18 && age <= 71;
}

void IndividualTaxData::CalculateOtherBenefits(bool gstComputed, IndividualTaxData *)
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    auto *t1ks = formOf<TaxData_T1KSNew>(*this, 93);
    if (t1 && t1ks)
        m_pMultiProvsTaxMgr->CalcBenefit(gstComputed, t1, t1ks);
}

// ---- Interview read-back and write-out ----

namespace {

void readGeneral(IndividualTaxData &person, TaxData_Wizard_General &wiz)
{
    auto *t1 = formOf<TaxData_T1New>(person, 1);
    auto *sch9 = formOf<TaxData_Sch9>(person, 9);
    if (t1) {
        t1->fld_nLanguage = wiz.fld_language.value;
        t1->fld_nCitizen = wiz.fld_citizen.value;
        t1->fld_nElectoral = wiz.fld_elector.value;
        t1->fld_nForeignProperty = wiz.fld_foreignprop.value;
        t1->fld_476 = wiz.fld_taxinstalment.value;
        t1->fld_ws_212.fld_ws_212fromother = wiz.fld_uniondue.value;
        t1->fld_m_iSameNameAddrAsLastYear = wiz.fld_samename.value;
    }
    if (isNonZeroAmount(wiz.fld_otherdonation.value) || isNonZeroAmount(wiz.fld_342.value)
        || sch9) {
        sch9 = formOf<TaxData_Sch9>(person, 9, true);
        if (sch9) {
            sch9->fld_ws_1.fld_1_fromother = wiz.fld_otherdonation.value;
            sch9->fld_34200 = wiz.fld_342.value;
        }
    }
    if (t1) {
        t1->fld_319 = wiz.fld_StudentLoanInterest.value;
        t1->fld_ws_b31220 = wiz.fld_bFireFighter.value;
        t1->fld_ws_b31240 = wiz.fld_bRescueVol.value;
    }
}

void writeGeneral(IndividualTaxData &person, TaxData_Wizard_General &wiz)
{
    if (auto *t1 = formOf<TaxData_T1New>(person, 1)) {
        wiz.fld_language = t1->fld_nLanguage.value;
        wiz.fld_citizen = t1->fld_nCitizen.value;
        wiz.fld_elector = t1->fld_nElectoral.value;
        wiz.fld_foreignprop = t1->fld_nForeignProperty.value;
        wiz.fld_taxinstalment = t1->fld_476.value;
        wiz.fld_uniondue = t1->fld_ws_212.fld_ws_212fromother.value;
        wiz.fld_samename = t1->fld_m_iSameNameAddrAsLastYear.value;
        wiz.fld_StudentLoanInterest = t1->fld_319.value;
        wiz.fld_bFireFighter = t1->fld_ws_b31220.value;
        wiz.fld_bRescueVol = t1->fld_ws_b31240.value;
    }
    auto *sch9 = formOf<TaxData_Sch9>(person, 9);
    wiz.fld_otherdonation = sch9 ? sch9->fld_ws_1.fld_1_fromother.value : 0.0;
    wiz.fld_342 = sch9 ? sch9->fld_34200.value : 0.0;
}

// Last-year amounts: the interview answer and its T1 field.
using LastYearAnswer = CFloatField TaxData_LastYearAmounts::*;
struct LastYearRow
{
    LastYearAnswer answer;
    T1Amount t1Field;
};
const LastYearRow s_lastYearRows[] = {
    {&TaxData_LastYearAmounts::fld_RRSP_limit, &TaxData_T1New::fld_RRSP_limit_LYA},
    {&TaxData_LastYearAmounts::fld_RRSP_Unused, &TaxData_T1New::fld_RRSP_Unused_LYA},
    {&TaxData_LastYearAmounts::fld_RRSP_HBPRepay, &TaxData_T1New::fld_RRSP_HBPRepay_LYA},
    {&TaxData_LastYearAmounts::fld_RRSP_LLPRepay, &TaxData_T1New::fld_RRSP_LLPRepay_LYA},
    {&TaxData_LastYearAmounts::fld_TuitionUnusedAmtFed,
        &TaxData_T1New::fld_TuitionUnusedAmtFed_LYA},
    {&TaxData_LastYearAmounts::fld_TuitionUnusedAmtProv,
        &TaxData_T1New::fld_TuitionUnusedAmtProv_LYA},
    {&TaxData_LastYearAmounts::fld_NetCapitalLoss, &TaxData_T1New::fld_NetCapitalLoss_LYA},
    {&TaxData_LastYearAmounts::fld_Section31FarmLoss, &TaxData_T1New::fld_Section31FarmLoss_LYA},
    {&TaxData_LastYearAmounts::fld_CloseDeferSecOptAmt,
        &TaxData_T1New::fld_CloseDeferSecOptAmt_LYA}};

// Provincial amount code of the unused provincial tuition carried from last year.
constexpr int ProvUnusedTuitionCode = 11001;

void readLastYear(IndividualTaxData &person, TaxData_LastYearAmounts &wiz)
{
    auto *t1 = formOf<TaxData_T1New>(person, 1);
    if (!t1)
        return;
    for (const LastYearRow &row : s_lastYearRows)
        t1->*row.t1Field = (wiz.*row.answer).value;
    if (auto *sch7 = formOf<TaxData_Sch7>(person, 7)) {
        sch7->fld_1 = t1->fld_RRSP_Unused_LYA.value;
        sch7->fld_10 = t1->fld_RRSP_limit_LYA.value;
    }
    if (auto *sch11 = formOf<TaxData_Sch11>(person, 11))
        sch11->fld_Unused = t1->fld_TuitionUnusedAmtFed_LYA.value;
    person.getMultiProvsTaxMgr().setProvAmountClaimed(
        ProvUnusedTuitionCode, t1->fld_TuitionUnusedAmtProv_LYA.value);
    if (auto *t1212 = formOf<TaxData_T1212New>(person, 18))
        t1212->fld_1 = t1->fld_CloseDeferSecOptAmt_LYA.value;
}

void writeLastYear(IndividualTaxData &person, TaxData_LastYearAmounts &wiz)
{
    auto *t1 = formOf<TaxData_T1New>(person, 1);
    if (!t1)
        return;
    if (auto *sch7 = formOf<TaxData_Sch7>(person, 7)) {
        t1->fld_RRSP_limit_LYA = sch7->fld_10.value;
        t1->fld_RRSP_Unused_LYA = sch7->fld_1.value;
    }
    if (auto *sch11 = formOf<TaxData_Sch11>(person, 11))
        t1->fld_TuitionUnusedAmtFed_LYA = sch11->fld_Unused.value;
    double provincialTuition = 0.0;
    if (person.getMultiProvsTaxMgr().getProvAmountClaimed(ProvUnusedTuitionCode, provincialTuition))
        t1->fld_TuitionUnusedAmtProv_LYA = provincialTuition;
    if (auto *t1212 = formOf<TaxData_T1212New>(person, 18))
        t1->fld_CloseDeferSecOptAmt_LYA = t1212->fld_1.value;
    for (const LastYearRow &row : s_lastYearRows)
        wiz.*row.answer = (t1->*row.t1Field).value;
}

void readRRSP(IndividualTaxData &person, TaxData_RRSPContrib &wiz)
{
    auto *sch7 = formOf<TaxData_Sch7>(person, 7);
    if (isNonZeroAmount(wiz.fld_245.value) || isNonZeroAmount(wiz.fld_RRSP_Unused.value))
        sch7 = formOf<TaxData_Sch7>(person, 7, true);
    if (!sch7)
        return;
    sch7->fld_2 = wiz.fld_2.value;
    sch7->fld_spouse_2 = wiz.fld_spouse_2.value;
    sch7->fld_3 = wiz.fld_3.value;
    sch7->fld_spouse_3 = wiz.fld_spouse_3.value;
    sch7->fld_1 = wiz.fld_RRSP_Unused.value;
    if (isNonZeroAmount(wiz.fld_RRSP_limit.value))
        sch7->fld_10 = wiz.fld_RRSP_limit.value;
}

void writeRRSP(TaxData_Sch7 &sch7, TaxData_RRSPContrib &wiz)
{
    wiz.fld_2 = sch7.fld_2.value;
    wiz.fld_spouse_2 = sch7.fld_spouse_2.value;
    wiz.fld_3 = sch7.fld_3.value;
    wiz.fld_spouse_3 = sch7.fld_spouse_3.value;
    wiz.fld_RRSP_Unused = sch7.fld_1.value;
    wiz.fld_RRSP_limit = sch7.fld_10.value;
}

void readDependants(DependantInfoStruct &deps, CWizData_Dependant &wiz)
{
    deps.AllocData(DependantInfoStruct::MaxDependants);
    for (int i = 0; i < DependantInfoStruct::MaxDependants; ++i) {
        _OneDependantInfoStru *entry = deps.GetAt(i);
        if (!entry)
            continue;
        const CWizData_Dependant::DependantRow &row = wiz.m_dependants[i];
        // The setters cut each name to 79 UTF-8 bytes on a character boundary.
        entry->setFirstName(row.fld_firstname.value);
        entry->setLastName(row.fld_lastname.value);
        entry->m_dob = row.fld_dob.value;
        entry->m_nRelationship = row.fld_relation.value;
        entry->m_dNetIncome = row.fld_netinc.value;
        entry->m_nInfirm = row.fld_Infirm.value;
        entry->m_sInfirmNature = row.fld_infirmnature.value;
        entry->m_sAddress = row.fld_addr.value;
        entry->m_nProvince = row.fld_iProv.value;
    }
}

void writeDependants(DependantInfoStruct &deps, CWizData_Dependant &wiz)
{
    for (int i = 0; i < DependantInfoStruct::MaxDependants; ++i) {
        CWizData_Dependant::DependantRow &row = wiz.m_dependants[i];
        const _OneDependantInfoStru *entry = deps.GetAt(i);
        const _OneDependantInfoStru blank;
        const _OneDependantInfoStru &from = entry ? *entry : blank;
        row.fld_firstname = from.firstName();
        row.fld_lastname = from.lastName();
        row.fld_dob = from.m_dob;
        row.fld_relation = from.m_nRelationship;
        row.fld_netinc = from.m_dNetIncome;
        row.fld_Infirm = from.m_nInfirm;
        row.fld_infirmnature = from.m_sInfirmNature;
        row.fld_addr = from.m_sAddress;
        row.fld_iProv = from.m_nProvince;
    }
}

struct MedAmounts
{
    double total = 0.0;
    double other = 0.0;
    double attendantCare = 0.0;
    double van = 0.0;
    double moving = 0.0;
};

MedAmounts amountsOf(const DataWorksheetMedExp &ws)
{
    return {ws.fld_total.value,
        ws.fld_other.value,
        ws.fld_attcare.value,
        ws.fld_van.value,
        ws.fld_move.value};
}

void putAmounts(DataWorksheetMedExp &ws, const MedAmounts &amounts)
{
    ws.fld_total = amounts.total;
    ws.fld_other = amounts.other;
    ws.fld_attcare = amounts.attendantCare;
    ws.fld_van = amounts.van;
    ws.fld_move = amounts.moving;
}

void readMedical(TaxData_T1New &t1, CWizData_MedExp &wiz)
{
    _MedExpInfoStruct &record = t1.m_medExpInfo;
    record.fld_disabled_nodisablityclaim = wiz.fld_disabled_nodisablityclaim_me.value;

    const MedAmounts me = amountsOf(wiz.m_wsMedExpMe);
    record.fld_medexp = me.total;
    record.fld_medexp_other = me.other;
    record.fld_medexp_attcare = me.attendantCare;
    record.fld_medexp_van = me.van;
    record.fld_medexp_move = me.moving;

    const MedAmounts spouse = amountsOf(wiz.m_wsMedExpOthers[0]);
    record.fld_medexp_spouse = spouse.total;
    record.fld_medexp_other_spouse = spouse.other;
    record.fld_medexp_attcare_spouse = spouse.attendantCare;
    record.fld_medexp_van_spouse = spouse.van;
    record.fld_medexp_move_spouse = spouse.moving;

    record.AllocData(_MedExpInfoStruct::MaxDependants);
    for (int i = 0; i < _MedExpInfoStruct::MaxDependants; ++i) {
        _OneDepMedExpInfoStruct *dep = record.GetDep(i);
        if (!dep)
            continue;
        const MedAmounts amounts = amountsOf(wiz.m_wsMedExpOthers[i + 1]);
        dep->fld_medexp = amounts.total;
        dep->fld_medexp_other = amounts.other;
        dep->fld_medexp_attcare = amounts.attendantCare;
        dep->fld_medexp_van = amounts.van;
        dep->fld_medexp_move = amounts.moving;
    }
}

void writeMedical(
    IndividualTaxData &person, TaxData_T1New *t1, DependantInfoStruct &deps, CWizData_MedExp &wiz)
{
    wiz.fld_fn_me = person.GetFirstName();
    wiz.fld_ln_me = person.GetLastName();
    wiz.fld_bdate_me = person.GetDOB();
    wiz.fld_fn_spouse = person.GetSpouseFirstName();
    wiz.fld_ln_spouse = person.GetSpouseLastName();
    wiz.fld_bdate_spouse = person.GetSpouseDOB();

    _MedExpInfoStruct *record = t1 ? &t1->m_medExpInfo : nullptr;
    wiz.fld_disabled_nodisablityclaim_me = record ? record->fld_disabled_nodisablityclaim.value : 0;

    MedAmounts me;
    if (record) {
        me = {record->fld_medexp.value,
            record->fld_medexp_other.value,
            record->fld_medexp_attcare.value,
            record->fld_medexp_van.value,
            record->fld_medexp_move.value};
    }
    putAmounts(wiz.m_wsMedExpMe, me);
    wiz.m_wsMedExpMe.fld_other_fromslip = t1 ? t1->fld_ws_medexp_fromslip.value : 0.0;

    MedAmounts spouse;
    if (record && t1->CanClaimSpouse()) {
        spouse = {record->fld_medexp_spouse.value,
            record->fld_medexp_other_spouse.value,
            record->fld_medexp_attcare_spouse.value,
            record->fld_medexp_van_spouse.value,
            record->fld_medexp_move_spouse.value};
    }
    putAmounts(wiz.m_wsMedExpOthers[0], spouse);
    wiz.m_wsMedExpOthers[0].fld_other_fromslip = 0.0;

    for (int i = 0; i < _MedExpInfoStruct::MaxDependants; ++i) {
        CWizData_MedExp::DependantRow &row = wiz.m_dependants[i];
        const _OneDependantInfoStru *entry = deps.GetAt(i);
        const _OneDependantInfoStru blank;
        const _OneDependantInfoStru &from = entry ? *entry : blank;
        row.fld_fn = from.firstName();
        row.fld_ln = from.lastName();
        row.fld_bdate = from.m_dob;
        row.fld_relation = from.m_nRelationship;

        MedAmounts amounts;
        if (const _OneDepMedExpInfoStruct *dep = record ? record->GetDep(i) : nullptr) {
            amounts = {dep->fld_medexp.value,
                dep->fld_medexp_other.value,
                dep->fld_medexp_attcare.value,
                dep->fld_medexp_van.value,
                dep->fld_medexp_move.value};
        }
        putAmounts(wiz.m_wsMedExpOthers[i + 1], amounts);
    }
}

} // namespace

void IndividualTaxData::ReadDataFromWizards(int wizardKind)
{
    switch (wizardKind) {
    case 1:
        if (auto *wiz = dynamic_cast<TaxData_Wizard_General *>(GetWizData(1, false)))
            readGeneral(*this, *wiz);
        break;
    case 2:
        if (auto *wiz = dynamic_cast<TaxData_LastYearAmounts *>(GetWizData(2, false)))
            readLastYear(*this, *wiz);
        break;
    case 3:
        if (auto *wiz = dynamic_cast<CWizData_Dependant *>(GetWizData(3, false))) {
            if (m_pDepInfo)
                readDependants(*m_pDepInfo, *wiz);
        }
        break;
    case 4:
        if (auto *wiz = dynamic_cast<CWizData_MedExp *>(GetWizData(4, false))) {
            auto *t1 = formOf<TaxData_T1New>(*this, 1);
            if (m_pDepInfo && t1)
                readMedical(*t1, *wiz);
        }
        break;
    case 5:
        if (auto *wiz = dynamic_cast<TaxData_RRSPContrib *>(GetWizData(5, false)))
            readRRSP(*this, *wiz);
        break;
    case 6:
        m_pMultiProvsTaxMgr->ReadDataFromWizards();
        break;
    default:
        break;
    }
}

void IndividualTaxData::WriteDataToWizards()
{
    auto *t1 = formOf<TaxData_T1New>(*this, 1);
    if (auto *wiz = dynamic_cast<CWizData_Dependant *>(GetWizData(3, false))) {
        if (m_pDepInfo)
            writeDependants(*m_pDepInfo, *wiz);
    }
    if (auto *wiz = dynamic_cast<CWizData_MedExp *>(GetWizData(4, false))) {
        if (m_pDepInfo)
            writeMedical(*this, t1, *m_pDepInfo, *wiz);
    }
    m_pMultiProvsTaxMgr->WriteDataToWizards();
    if (auto *wiz = dynamic_cast<TaxData_Wizard_General *>(GetWizData(1, false)))
        writeGeneral(*this, *wiz);
    if (auto *wiz = dynamic_cast<TaxData_LastYearAmounts *>(GetWizData(2, false)))
        writeLastYear(*this, *wiz);
    if (auto *wiz = dynamic_cast<TaxData_RRSPContrib *>(GetWizData(5, false))) {
        if (auto *sch7 = formOf<TaxData_Sch7>(*this, 7))
            writeRRSP(*sch7, *wiz);
    }
}

namespace {
// Removing a form may also remove its related form, which can be later in the same batch: only
// a form that is still listed is removed.
void removeListedForm(
    const IndividualTaxData::FormList &forms, CTaxData_Form *form, IndividualTaxData &person)
{
    const bool listed
        = std::any_of(forms.begin(), forms.end(), [&](auto *entry) { return entry->data == form; });
    if (listed)
        person.RemoveFormData(form, true);
}
} // namespace

void IndividualTaxData::setCarriedMovingAmount(double amount)
{
    m_dCarriedMovingAmount = amount;
}

int IndividualTaxData::AutoFillReturn(TDDTaxDataOnePerson &data, DataAFR *options)
{
    if (!options)
        return 0;

    // An earlier application of an allowed kind is replaced as a whole: its slips, its business
    // statements for T1204 slips and its Schedule 3 rows for T5008 slips.
    for (;;) {
        auto it = std::find_if(m_slipList.begin(), m_slipList.end(), [&](auto *entry) {
            return entry->data && entry->data->hasAutoFillMark()
                && options->allowApplySlip(entry->type);
        });
        if (it == m_slipList.end())
            break;
        RemoveSlipData((*it)->data);
    }
    if (options->allowApplySlip(23)) {
        std::vector<CTaxData_Form *> statements;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
            if (entry->type == 125 && entry->data && entry->data->hasAutoFillMark())
                statements.push_back(entry->data);
        }
        for (CTaxData_Form *statement : statements)
            removeListedForm(m_formList, statement, *this);
    }
    if (options->allowApplySlip(19)) {
        auto *s3 = dynamic_cast<CTaxData_Schedule_3 *>(GetFormData(4, false));
        if (s3) {
            std::vector<Type_MoreEquityEntryStruct> kept;
            for (int k = 0; k < s3->moreEquityEntryCount(); ++k) {
                if (!s3->moreEquityEntry(k).m_bAutoFilled)
                    kept.push_back(s3->moreEquityEntry(k));
            }
            if (int(kept.size()) != s3->moreEquityEntryCount()) {
                s3->AllocateMoreEquityEntries(int(kept.size()));
                for (std::size_t k = 0; k < kept.size(); ++k)
                    s3->moreEquityEntry(int(k)) = kept[k];
                s3->fld_ws_moreentry_num = double(kept.size());
            }
        }
    }

    double ownPrior = 0.0;
    double spousePrior = 0.0;
    double ownCurrent = 0.0;
    double spouseCurrent = 0.0;
    std::vector<TaxSlipT5008 *> t5008s;
    const int slipCount = std::clamp(data.m_slipCount, 0, TDDTaxDataOnePerson::MaxSlips);
    for (int i = 0; i < slipCount; ++i) {
        TaxSlip *slip = data.m_slips[i];
        if (!slip)
            continue;
        const ENUMTYPE_SLIP type = slip->getSlipId();
        if (type == 20) {
            auto *receipt = dynamic_cast<TaxSlipRRSPReceipt *>(slip);
            if (!receipt)
                continue;
            const double prior = myStringToDouble(receipt->m_priorYearAmount);
            const double current = myStringToDouble(receipt->m_currentYearAmount);
            if (myStringToDouble(receipt->m_spouseContributionIndicator) < 0.1) {
                ownPrior += prior;
                ownCurrent += current;
            } else {
                spousePrior += prior;
                spouseCurrent += current;
            }
            continue;
        }
        if (type == 19) {
            if (auto *t5008 = dynamic_cast<TaxSlipT5008 *>(slip))
                t5008s.push_back(t5008);
            continue;
        }
        if (!options->allowApplySlip(type))
            continue;
        STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(type, GetNextUniqueID(), 0);
        if (!entry)
            continue;
        slip->copyToSlipData(entry->data);
        entry->data->setAutoFillMark(true);
        if (type != 23)
            continue;
        auto *t1204 = dynamic_cast<TaxSlipT1204 *>(slip);
        STRUCT_FORMDATA_ITEM_2004 *form = NewFormDataItem(125, GetNextUniqueID(), true, 0, true);
        auto *statement = form ? dynamic_cast<TaxData_T2125_New *>(form->data) : nullptr;
        if (!statement)
            continue;
        statement->setAutoFillMark(true);
        statement->fld_businessname = "Government Service Contract";
        statement->fld_IsBusiOrProf = 0;
        if (t1204)
            statement->m_wsBusiSales.fld_ws_a
                = myStringToDouble(t1204->m_box82) + myStringToDouble(t1204->m_box84);
    }

    if (!t5008s.empty() && options->allowApplySlip(19)) {
        auto *s3 = dynamic_cast<CTaxData_Schedule_3 *>(GetFormData(4, true));
        if (s3) {
            s3->fld_moreentry = 0;
            const int oldCount = std::max(0, s3->moreEquityEntryCount());
            s3->AllocateMoreEquityEntries(oldCount + int(t5008s.size()));
            s3->fld_ws_moreentry_num = double(s3->moreEquityEntryCount());
            for (std::size_t k = 0; k < t5008s.size(); ++k) {
                Type_MoreEquityEntryStruct &row = s3->moreEquityEntry(oldCount + int(k));
                row.fld_num = myStringToDouble(t5008s[k]->m_box16);
                row.fld_name = t5008s[k]->m_box17.c_str();
                row.fld_disposition = myStringToDouble(t5008s[k]->m_box21);
                row.fld_costbase = myStringToDouble(t5008s[k]->m_box20);
                row.m_bAutoFilled = true;
            }
        }
    }

    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false));
    auto *lastYear = dynamic_cast<TaxData_LastYearAmounts *>(GetWizData(2, false));

    if (options->allowInstalment() && t1)
        t1->fld_476 = myStringToDouble(data.m_summary.instalmentAmount); // line 47600

    if (options->allowTuition()) {
        GetS11FormData();
        auto *s11 = dynamic_cast<TaxData_Sch11 *>(GetFormData(11, false));
        const double federal = data.m_carryOver.getFedTuitionForTaxYear("2022");
        const double provincial = data.m_carryOver.getProvTuitionForTaxYear("2022");
        if (lastYear) {
            lastYear->fld_TuitionUnusedAmtFed = federal;
            lastYear->fld_TuitionUnusedAmtProv = provincial;
            if (t1) {
                t1->fld_TuitionUnusedAmtFed_LYA = federal;
                t1->fld_TuitionUnusedAmtProv_LYA = provincial;
            }
        }
        getMultiProvsTaxMgr().setProvAmountClaimed(11001, provincial);
        if (s11) {
            s11->fld_CTC_limit = data.m_summary.trainingCreditLimit.empty()
                ? 0.0
                : myStringToDouble(data.m_summary.trainingCreditLimit);
            s11->fld_Unused = federal;
        }
    }

    if (options->allowRRSPContribution()
        && (ownPrior >= 0.009 || spousePrior >= 0.009 || ownCurrent >= 0.009
            || spouseCurrent >= 0.009)) {
        if (auto *s7 = dynamic_cast<TaxData_Sch7 *>(GetFormData(7, true))) {
            s7->fld_spouse_2 = spousePrior;
            s7->fld_spouse_3 = spouseCurrent;
            s7->fld_2 = ownPrior;
            s7->fld_3 = ownCurrent;
        }
    }

    if (options->allowRRSPLimit()) {
        const double limit = myStringToDouble(data.m_summary.rrspDeductionLimit);
        const double unused = myStringToDouble(data.m_summary.rrspUnusedContribution);
        if (limit >= 0.009 || unused >= 0.009) {
            if (auto *s7 = dynamic_cast<TaxData_Sch7 *>(GetFormData(7, true))) {
                s7->fld_1 = unused;
                s7->fld_10 = limit;
            }
            if (lastYear) {
                lastYear->fld_RRSP_Unused = unused;
                lastYear->fld_RRSP_limit = limit;
            }
        }
    }

    if (options->allowHBPLLP()) {
        const double hbp = data.m_summary.getHBPRequiredRepaymentForYear("2023");
        const double llp = data.m_summary.getLLPRequiredRepaymentForYear("2023");
        if ((hbp >= 0.009 || llp >= 0.009) && lastYear) {
            lastYear->fld_RRSP_HBPRepay = hbp;
            lastYear->fld_RRSP_LLPRepay = llp;
            if (t1) {
                t1->fld_RRSP_HBPRepay_LYA = hbp;
                t1->fld_RRSP_LLPRepay_LYA = llp;
            }
        }
    }

    if (t1) {
        t1->fld_AFRFlag = 1;
        t1->fld_AFRDate = QDate::currentDate();
    }
    return 0;
}

void IndividualTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *options)
{
    if (!options || (!HasForm(1) && !HasForm(161)))
        return;

    // The prior year's result is kept as a reference copy.
    CTaxData_Form *result = GetFormData(93, true);
    CTaxData_Form *reference = GetFormData(165, true);
    if (result && reference)
        *reference = *result;

    // The application's only purpose; every form is asked with it.
    const unsigned char purpose = 2;
    static const ENUMTYPE_FORM dropped[] = {8, 30, 58, 100, 114, 120, 134, 141, 159};
    std::vector<CTaxData_Form *> toRemove;
    int newSchedule8Count = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        CTaxData_Form *form = entry->data;
        if (!form)
            continue;
        if (!options->keepForms && !form->ShouldBeImported(purpose, m_nProvince)) {
            toRemove.push_back(form);
            continue;
        }
        if (std::find(std::begin(dropped), std::end(dropped), entry->type) != std::end(dropped)) {
            toRemove.push_back(form);
            continue;
        }
        if (entry->type == 148) {
            // RC381 has no successor of its own: a new Schedule 8 takes its place.
            toRemove.push_back(form);
            ++newSchedule8Count;
            continue;
        }
        if (entry->type == 165)
            continue;
        const bool keepAll
            = options->copyAll || (IsSFDForm(entry->type) && options->includeSelfBusiness);
        form->ChangeToNewYearData(keepAll);
    }
    for (CTaxData_Form *form : toRemove)
        removeListedForm(m_formList, form, *this);
    for (int i = 0; i < newSchedule8Count; ++i)
        NewFormDataItem(150, GetNextUniqueID(), true, 0, false);

    const double moving = m_dCarriedMovingAmount;
    if (isNonZeroAmount(moving) && moving < 20000.0 && std::fabs(moving - 20000.0) >= 0.009) {
        if (auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(1, false)))
            t1->fld_219A = moving;
    }

    if (options->keepForms) {
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
            if (entry->data)
                entry->data->ChangeToNewYearData(options->copyAll != 0);
        }
    } else {
        std::vector<CTaxData_Form *> slips;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList)
            slips.push_back(entry->data);
        for (CTaxData_Form *slip : slips)
            RemoveSlipData(slip);
    }

    if (!options->keepNotes) {
        std::vector<CTaxData_Form *> notes;
        for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList)
            notes.push_back(entry->data);
        for (CTaxData_Form *note : notes)
            RemoveNoteData(note);
    }
}

// ---- Print engine sources and the test return ----

namespace {

// The return-file version the layouts describe: this edition's.
constexpr unsigned kPrintLayoutVersion = 66080;

// Written whole or not at all; a folder that cannot take the file gets nothing.
void writeSourceFile(const QString &folder, const char *name, const std::string &text)
{
    QSaveFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

std::string sourceHead(const char *className)
{
    return std::string(
               "package quillora.makereport;\nimport java.io.*;\nimport java.util.Vector;\n\n"
               "public class ")
        + className + "\n{\n";
}

std::string constantLine(const char *constName, int id)
{
    return std::string("static final int CONST_") + constName + " = " + std::to_string(id) + ";\n";
}

std::string taxFormTypeSource()
{
    std::string text = sourceHead("TaxFormType");
    for (int j = 1; j < Global_Forms_Num; ++j)
        text += constantLine(Global_Forms_Info[j].constName, Global_Forms_Info[j].formId);
    text += "\nprivate InfoFileItem[] pdfFiles;\n\nprivate TaxFormType()\n{\n";
    text += "pdfFiles = new InfoFileItem[" + std::to_string(Global_Forms_Num) + "];\n\n";
    text += "pdfFiles[  0] = null;\n";
    char index[8];
    for (int j = 1; j < Global_Forms_Num; ++j) {
        const STRUCT_FORM_INFO &info = Global_Forms_Info[j];
        std::snprintf(index, sizeof index, "%3d", j);
        text += std::string("pdfFiles[") + index + "] = new InfoFileItem(CONST_" + info.constName
            + ", " + CTaxData_Form::javaStringLiteral(info.formCode) + ", "
            + CTaxData_Form::javaStringLiteral(info.fileText1) + ", "
            + CTaxData_Form::javaStringLiteral(info.fileText2) + ");\n";
    }
    text += "}\n\nstatic TaxFormType s_taxformtype = new TaxFormType();\n"
            "public static InfoFileItem getFormTypeInfo(int nType)\n{\n";
    text += "for (int j=0; j<" + std::to_string(Global_Forms_Num) + "; j++)\n";
    text += "{\n"
            "if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == "
            "nType))\n"
            "{\n"
            "return s_taxformtype.pdfFiles[j];\n"
            "}\n"
            "}\n"
            "return null;\n"
            "}\n"
            "\n"
            "}\n"
            "\n";
    return text;
}

std::string slipDataTypeSource()
{
    std::string text = sourceHead("SlipDataType");
    for (int j = 1; j < Global_Slips_Num; ++j)
        text += constantLine(Global_Slips_Info[j].constName, Global_Slips_Info[j].slipId);
    text += "\nSlipDataType()\n{\n}\n}\n";
    return text;
}

std::string noteDataTypeSource()
{
    return sourceHead("NoteDataType")
        + "static final int CONST_NOTE_GENERAL= 1;\n\nNoteDataType()\n{\n}\n}\n";
}

// Forms whose layouts the engine draws without XML files of their own.
bool formWithoutXml(ENUMTYPE_FORM formId)
{
    return formId == 33 || formId == 131 || formId == 159 || formId == 165;
}

} // namespace

void IndividualTaxData::WriteJavaXMLFile()
{
    if (TabWndApp *app = TabWndApp::getMainApp()) {
        const CT1AppConfig &config = app->config();
        WriteJavaXMLFile(config.JAVAPROJPATH, config.XMLPATH, config.OFORM_XMLPATH);
    }
}

void IndividualTaxData::WriteJavaXMLFile(
    const QString &javaFolder, const QString &xmlFolder, const QString &oformFolder)
{
    if (javaFolder.isEmpty())
        return;
    PrintGenProvManagers managers;
    managers.load();
    for (ENUMTYPE_FORM formId = 1; formId < Global_Forms_Num; ++formId) {
        if (IsFormExpired(formId, 0))
            continue;
        CProvincialTaxManager *creator = nullptr;
        CTaxData_Form *form = managers.newFormData(formId, creator);
        if (!form)
            continue;
        const STRUCT_FORM_INFO &info = Global_Forms_Info[formId];
        if (info.fileText2[0] != '\0' && form->WriteJavaFile(javaFolder, info.constName, false) == 0
            && !formWithoutXml(formId)) {
            form->WriteXMLFile(xmlFolder, info.constName, info.fileText2, kPrintLayoutVersion);
            form->WriteOrvalleFormXmlFile(
                oformFolder, info.constName, info.fileText2, kPrintLayoutVersion);
        }
        PrintGenProvManagers::release(form, creator);
    }
    managers.unload();
    writeSourceFile(javaFolder, "TaxFormType.java", taxFormTypeSource());
}

void IndividualTaxData::WriteJavaSlipFile()
{
    if (TabWndApp *app = TabWndApp::getMainApp()) {
        const CT1AppConfig &config = app->config();
        WriteJavaSlipFile(config.JAVAPROJPATH, config.OFORM_XMLPATH);
    }
}

void IndividualTaxData::WriteJavaSlipFile(const QString &javaFolder, const QString &oformFolder)
{
    if (javaFolder.isEmpty())
        return;
    for (int position = 1; position < Global_Slips_Num; ++position) {
        const STRUCT_SLIP_INFO &info = Global_Slips_Info[position];
        if (info.slipId == 12)
            continue;
        std::unique_ptr<CTaxData_Form> slip(AllocSlipData(info.slipId));
        if (!slip)
            continue;
        slip->WriteJavaFile(javaFolder, info.constName, false);
        slip->WriteOrvalleFormXmlFile(oformFolder,
            info.constName,
            QString::fromLatin1(info.constName) + QLatin1String(".xml"),
            kPrintLayoutVersion);
    }
    writeSourceFile(javaFolder, "SlipDataType.java", slipDataTypeSource());
}

void IndividualTaxData::WriteJavaNoteFile()
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        WriteJavaNoteFile(app->config().JAVAPROJPATH);
}

void IndividualTaxData::WriteJavaNoteFile(const QString &javaFolder)
{
    if (javaFolder.isEmpty())
        return;
    std::unique_ptr<TaxData_TaxNote> note(AllocNoteData());
    note->WriteJavaFile(javaFolder, "NoteData_General", false);
    writeSourceFile(javaFolder, "NoteDataType.java", noteDataTypeSource());
}

void IndividualTaxData::CreateTestPrintFile()
{
    m_nPrintMark = 1;
    // A return without a jurisdiction is never saved; the test return is a non-resident's.
    if (m_nProvince == 0)
        m_nProvince = Province::NonResident;

    // The managers stay for the rest of the run: this person deletes the forms they made, so
    // deleting a manager that still lists them would free them twice.
    auto *managers = new PrintGenProvManagers;
    managers->load();
    for (ENUMTYPE_FORM formId = 1; formId < Global_Forms_Num; ++formId) {
        if (formId == 8 || formId == 46)
            continue;
        CProvincialTaxManager *creator = nullptr;
        CTaxData_Form *form = managers->newFormData(formId, creator);
        if (!form)
            continue;
        form->setCoupledReturn(m_bCoupled);
        if (Global_Forms_Info[formId].usesDependants)
            form->SetDepInfo(m_pDepInfo);
        form->FillTestPrintData();
        auto *entry = new STRUCT_FORMDATA_ITEM_2004;
        entry->type = formId;
        entry->data = form;
        m_formList.push_back(entry);
    }
    if (managers->managerCount() == 0)
        delete managers;
}
