#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CFloatField.h"
#include "CMessageHandler.h"
#include "CMultiProvsTaxMgr.h"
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
#include "DateUtils.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "ReturnPassword.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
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
#include "WorkersBenefitIncome.h"
#include "makeValidFilename.h"

#include <QBuffer>
#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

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
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->data == form)
            return entry->uniqueId;
    }
    return 0;
}

int IndividualTaxData::GetSharedFormID(CTaxData_Form *form)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->data == form)
            return entry->sharedId;
    }
    return 0;
}

bool IndividualTaxData::SetSharedForm(CTaxData_Form *form, int sharedId)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        if (entry->data == form) {
            entry->sharedId = sharedId;
            return true;
        }
    }
    return false;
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
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (entry->data == slip)
            return entry->uniqueId;
    }
    return 0;
}

int IndividualTaxData::GetSharedSlipID(CTaxData_Form *slip)
{
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (entry->data == slip)
            return entry->sharedId;
    }
    return 0;
}

bool IndividualTaxData::SetSharedSlip(CTaxData_Form *slip, int sharedId)
{
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
        if (entry->data == slip) {
            entry->sharedId = sharedId;
            return true;
        }
    }
    return false;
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
    return new TaxData_TaxNote;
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
        return SerializeDamaged;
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

bool nonZero(double v)
{
    return std::fabs(v) >= 0.009;
}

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

    if (nonZero(t.T3_box21) || nonZero(t.T3_box30) || nonZero(t.T3_box37)) {
        ensure(4);
        // The capital gains of a trust may need the cumulative investment loss form as well.
        GetFormData(32, true);
    }
    if (nonZero(t.T3_box25) || nonZero(t.T3_box32) || nonZero(t.T3_box50))
        ensure(5);
    if (nonZero(t.T3_box33) || nonZero(t.T3_box34))
        ensure(35);
    const bool qppContributions = atLeastCent(t.T4_box17) || atLeastCent(t.T4_box26_QPP);
    if (hasT4 && qppContributions)
        ensure(148);
    if (hasT4 && !qppContributions && (atLeastCent(t.T4_box16) || atLeastCent(t.T4_box26_CPP)))
        ensure(150);
    if (hasT4 && (atLeastCent(t.T4_box18) || atLeastCent(t.T4_box24) || atLeastCent(t.T4_box55)))
        ensure(23);
    if (nonZero(t.T4_box46))
        ensure(9);
    if (nonZero(t.T5_box13) || nonZero(t.T5_box11) || nonZero(t.T5_box25) || nonZero(t.T5_box14)
        || nonZero(t.T5_box15) || nonZero(t.T5_box17_other) || nonZero(t.T5_box19_other))
        ensure(5);
    if (nonZero(t.T5_box18))
        ensure(4);
    if (nonZero(t.T2202_feesPartTimeSessions) || nonZero(t.T2202_feesOtherSessions)
        || nonZero(t.T2202_partTimeMonths) || nonZero(t.T2202_fullTimeMonths))
        ensure(11);
    if (nonZero(t.T5_box16))
        ensure(35);
    if (nonZero(t.RC210_box10) || nonZero(t.RC210_box11))
        ensure(119);
    if (nonZero(t.T4RSP_box25) || nonZero(t.T4RSP_box27))
        ensure(7);
    if (nonZero(t.T4A_box40))
        ensure(17);
    if (nonZero(t.T4A_box46))
        ensure(9);
    if (nonZero(t.T4FHSA_box18))
        ensure(205);
    if (nonZero(t.T5013_box70))
        ensure(4);
    if (nonZero(t.T5013_box101) || nonZero(t.T5013_box103) || nonZero(t.T5013_box23)
        || nonZero(t.T5013_box50) || nonZero(t.T5013_box51_1) || nonZero(t.T5013_box52_1)
        || nonZero(t.T5013_box55) || nonZero(t.T5013_box57) || nonZero(t.T5013_box146)
        || nonZero(t.T5013_box146_foreign) || nonZero(t.T5013_box210))
        ensure(5);
    if (nonZero(t.T4PS_box30) || nonZero(t.T4PS_box31) || nonZero(t.T4PS_box32)
        || nonZero(t.T4PS_box24) || nonZero(t.T4PS_box25) || nonZero(t.T4PS_box26))
        ensure(5);
    if (nonZero(t.T4PS_box34))
        ensure(4);
    if (nonZero(t.T4PS_box39))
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
