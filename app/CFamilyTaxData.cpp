#include "CFamilyTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CSetCoupledFlagObj.h"
#include "CTaxData_Form.h"
#include "DataNewReturnBasic.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "ReturnPassword.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TaxData_T1New.h"
#include "WorkersBenefitIncome.h"
#include "dlgGeneralInput.h"
#include "getShortResult.h"

#include <QComboBox>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace {

TaxData_T1New *t1Of(IndividualTaxData *person)
{
    return person ? dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false)) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *formEntryOf(IndividualTaxData *person, CTaxData_Form *form)
{
    if (!person || !form)
        return nullptr;
    const auto &list = person->getFormList();
    auto it
        = std::find_if(list.begin(), list.end(), [&](auto *entry) { return entry->data == form; });
    return it == list.end() ? nullptr : *it;
}

STRUCT_SLIPDATA_ITEM_2004 *slipEntryOf(IndividualTaxData *person, CTaxData_Form *slip)
{
    if (!person || !slip)
        return nullptr;
    const auto &list = person->getSlipList();
    auto it
        = std::find_if(list.begin(), list.end(), [&](auto *entry) { return entry->data == slip; });
    return it == list.end() ? nullptr : *it;
}

STRUCT_FORMDATA_ITEM_2004 *formEntryById(IndividualTaxData *person, ENUMTYPE_FORM type, int id)
{
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person->getFormList()) {
        if (entry->type == type && entry->uniqueId == id)
            return entry;
    }
    return nullptr;
}

STRUCT_SLIPDATA_ITEM_2004 *slipEntryById(IndividualTaxData *person, ENUMTYPE_SLIP type, int id)
{
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : person->getSlipList()) {
        if (entry->type == type && entry->uniqueId == id)
            return entry;
    }
    return nullptr;
}

} // namespace

CFamilyTaxData::CFamilyTaxData(ENUM_MultiProvsTaxMgrMode mode)
    : m_nMode(mode)
{
    m_settings.init();
    m_pFiler = new IndividualTaxData(mode, &m_depInfo);
    m_pSpouse = new IndividualTaxData(mode, &m_depInfo);
}

CFamilyTaxData::~CFamilyTaxData()
{
    FreeData();
    delete m_pFiler;
    delete m_pSpouse;
}

void CFamilyTaxData::FreeData()
{
    m_depInfo.FreeData();
    m_pFiler->FreeData();
    m_pSpouse->FreeData();
    m_nCurIndv = FilerIndex;
}

CFamilyTaxData &CFamilyTaxData::operator=(CFamilyTaxData &other)
{
    if (&other == this)
        return *this;
    *m_pFiler = *other.m_pFiler;
    *m_pSpouse = *other.m_pSpouse;
    m_nCurIndv = other.m_nCurIndv;
    m_depInfo = other.m_depInfo;
    return *this;
}

bool CFamilyTaxData::softCopy(CFamilyTaxData &other)
{
    const bool filer = m_pFiler->softCopy(*other.m_pFiler);
    const bool spouse = m_pSpouse->softCopy(*other.m_pSpouse);
    m_nCurIndv = other.m_nCurIndv;
    return filer && spouse;
}

bool CFamilyTaxData::operator!=(CFamilyTaxData &other)
{
    if (*m_pFiler != *other.m_pFiler)
        return true;
    return *m_pSpouse != *other.m_pSpouse;
}

bool CFamilyTaxData::IsCoupledReturn()
{
    return m_pSpouse->HasForm(1);
}

bool CFamilyTaxData::CoupleTaxReturn(CFamilyTaxData *other)
{
    m_pSpouse->FreeData();
    *m_pSpouse = *other->m_pFiler;
    m_pFiler->SetCoupledReturn(true);
    m_pSpouse->SetCoupledReturn(true);

    TaxData_T1New *filerT1 = t1Of(m_pFiler);
    TaxData_T1New *spouseT1 = t1Of(m_pSpouse);
    if (filerT1 && spouseT1) {
        const int filerStatus = filerT1->fld_nMaritalStatus.value;
        const int spouseStatus = spouseT1->fld_nMaritalStatus.value;
        auto partnered = [](int status) {
            return status == MaritalStatus::Married || status == MaritalStatus::CommonLaw;
        };
        if (partnered(filerStatus)) {
            spouseT1->fld_nMaritalStatus = filerStatus;
        } else if (partnered(spouseStatus)) {
            filerT1->fld_nMaritalStatus = spouseStatus;
        } else {
            filerT1->fld_nMaritalStatus = MaritalStatus::Married;
            spouseT1->fld_nMaritalStatus = MaritalStatus::Married;
        }
    }
    return true;
}

void CFamilyTaxData::ChangeProvince(
    ENUMTYPE_PROVINCE oldProvince, ENUMTYPE_PROVINCE newProvince, int both)
{
    if (both && IsCoupledReturn()) {
        m_pFiler->ChangeProvince(oldProvince, newProvince);
        m_pSpouse->ChangeProvince(oldProvince, newProvince);
    } else if (IndividualTaxData *person = getCurIndvTaxData()) {
        person->ChangeProvince(oldProvince, newProvince);
    }
}

void CFamilyTaxData::NewData(DataNewReturnBasic *record)
{
    if (!record)
        return;
    m_pFiler->NewData(record->fld_iProv.value,
        record->fld_FirstName.value,
        record->fld_LastName.value,
        record->fld_SinNum.value,
        record->fld_dob.value,
        record->fld_nMaritalStatus.value,
        record->fld_FirstNameOfSpouse.value,
        record->fld_LastNameOfSpouse.value,
        record->fld_SinNumOfSpouse.value,
        record->fld_dobSpouse.value);

    const struct
    {
        const CBoolField &flag;
        ENUMTYPE_FORM form; // 0: Schedule 11 and its provincial counterpart
    } choices[] = {{record->fld_bSch3, 4},
        {record->fld_bSch4, 5},
        {record->fld_bSch6, 119},
        {record->fld_bSch7, 7},
        {record->fld_bSch9, 9},
        {record->fld_bSch11, 0},
        {record->fld_bSch15, 205},
        {record->fld_bT776, 12},
        {record->fld_bT2125, 125},
        {record->fld_bT1DD, 52}};
    for (const auto &choice : choices) {
        if (!choice.flag.IsChecked())
            continue;
        if (choice.form == 0)
            m_pFiler->GetS11FormData();
        else
            m_pFiler->GetFormData(choice.form, true);
    }
    // Compared without sign: -1 (none chosen) is neither married nor common-law.
    if (unsigned(record->fld_nMaritalStatus.value) <= unsigned(MaritalStatus::CommonLaw))
        m_pFiler->GetS2FormData();
    m_depInfo.AllocData(DependantInfoStruct::MaxDependants);
}

void CFamilyTaxData::GetActiveProvinces(std::list<unsigned> &provinces)
{
    IndividualTaxData *person = m_nCurIndv == SpouseIndex ? m_pSpouse : m_pFiler;
    person->getMultiProvsTaxMgr().GetActiveProvinces(provinces);
}

IndividualTaxData *CFamilyTaxData::_getIndvTaxData(int index)
{
    if (index == FilerIndex)
        return m_pFiler;
    if (index == SpouseIndex)
        return m_pSpouse;
    if (index >= 0 && index < ExtraSlots)
        return m_pExtra[index];
    return nullptr;
}

int CFamilyTaxData::setCurIndv(int index)
{
    if (index >= FilerIndex && index < ExtraSlots)
        m_nCurIndv = index;
    return m_nCurIndv;
}

IndividualTaxData *CFamilyTaxData::getCurIndvTaxData()
{
    return _getIndvTaxData(m_nCurIndv);
}

IndividualTaxData *CFamilyTaxData::getNonCurIndvTaxData()
{
    if (m_nCurIndv == FilerIndex)
        return m_pSpouse;
    if (m_nCurIndv == SpouseIndex)
        return m_pFiler;
    return nullptr;
}

// ---- Sharing between the spouses ----

bool CFamilyTaxData::IsTaxFormSharedWithSpouse(CTaxData_Form *form)
{
    STRUCT_FORMDATA_ITEM_2004 *entry = formEntryOf(getCurIndvTaxData(), form);
    return IsCoupledReturn() && entry && entry->sharedId > 0;
}

void CFamilyTaxData::ShareTaxFormWithSpouse(CTaxData_Form *form, int otherUniqueId)
{
    IndividualTaxData *other = getNonCurIndvTaxData();
    STRUCT_FORMDATA_ITEM_2004 *own = formEntryOf(getCurIndvTaxData(), form);
    if (!other || !own || !IsFormSharable(own->type) || own->uniqueId <= 0)
        return;
    if (!IsSFDForm(own->type)) {
        STRUCT_FORMDATA_ITEM_2004 *copy = other->GetFormDataItem(own->type, true);
        if (!copy)
            return;
        copy->sharedId = own->uniqueId;
        own->sharedId = copy->uniqueId;
        return;
    }
    if (otherUniqueId > 0) {
        STRUCT_FORMDATA_ITEM_2004 *copy = formEntryById(other, own->type, otherUniqueId);
        if (!copy)
            return;
        copy->sharedId = own->uniqueId;
        own->sharedId = otherUniqueId;
        return;
    }
    const int newId = other->GetNextUniqueID();
    STRUCT_FORMDATA_ITEM_2004 *copy
        = other->NewFormDataItem(own->type, newId, true, own->uniqueId, true);
    if (!copy)
        return;
    *copy->data = *own->data;
    own->sharedId = newId;
}

void CFamilyTaxData::UnShareTaxFormWithSpouse(CTaxData_Form *form)
{
    STRUCT_FORMDATA_ITEM_2004 *own = formEntryOf(getCurIndvTaxData(), form);
    if (!own)
        return;
    if (IndividualTaxData *other = getNonCurIndvTaxData()) {
        if (STRUCT_FORMDATA_ITEM_2004 *copy = formEntryById(other, own->type, own->sharedId))
            copy->sharedId = 0;
    }
    own->sharedId = 0;
}

bool CFamilyTaxData::IsTaxSlipSharedWithSpouse(CTaxData_Form *slip)
{
    STRUCT_SLIPDATA_ITEM_2004 *entry = slipEntryOf(getCurIndvTaxData(), slip);
    return IsCoupledReturn() && entry && entry->sharedId > 0;
}

void CFamilyTaxData::ShareTaxSlipWithSpouse(CTaxData_Form *slip, int otherUniqueId)
{
    IndividualTaxData *other = getNonCurIndvTaxData();
    STRUCT_SLIPDATA_ITEM_2004 *own = slipEntryOf(getCurIndvTaxData(), slip);
    if (!other || !own || !IsSlipSharable(own->type) || own->uniqueId <= 0)
        return;
    if (otherUniqueId > 0) {
        STRUCT_SLIPDATA_ITEM_2004 *copy = slipEntryById(other, own->type, otherUniqueId);
        if (!copy)
            return;
        copy->sharedId = own->uniqueId;
        own->sharedId = otherUniqueId;
        return;
    }
    STRUCT_SLIPDATA_ITEM_2004 *copy = other->NewSlipData(own->type, 0, own->uniqueId);
    if (!copy)
        return;
    *copy->data = *own->data;
    own->sharedId = copy->uniqueId;
}

void CFamilyTaxData::UnShareTaxSlipWithSpouse(CTaxData_Form *slip)
{
    STRUCT_SLIPDATA_ITEM_2004 *own = slipEntryOf(getCurIndvTaxData(), slip);
    if (!own)
        return;
    if (IndividualTaxData *other = getNonCurIndvTaxData()) {
        if (STRUCT_SLIPDATA_ITEM_2004 *copy = slipEntryById(other, own->type, own->sharedId))
            copy->sharedId = 0;
    }
    own->sharedId = 0;
}

int CFamilyTaxData::SyncMailingAddrToSpouseReturn()
{
    TaxData_T1New *own = t1Of(getCurIndvTaxData());
    TaxData_T1New *other = t1Of(getNonCurIndvTaxData());
    if (!IsCoupledReturn() || !own || !other)
        return 0;
    other->SyncWithSpouseMailingAddr(own);
    return 1;
}

// ---- Forwarded to the current person ----

bool CFamilyTaxData::HasForm(ENUMTYPE_FORM formId)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person && person->HasForm(formId);
}

CTaxData_Form *CFamilyTaxData::GetFormData(ENUMTYPE_FORM formId, bool create)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->GetFormData(formId, create) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *CFamilyTaxData::GetFormDataItem(ENUMTYPE_FORM formId, bool create)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->GetFormDataItem(formId, create) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *CFamilyTaxData::NewFormDataItem(
    ENUMTYPE_FORM formId, int uniqueId, bool addToList, int sharedId, bool init)
{
    IndividualTaxData *person = getCurIndvTaxData();
    if (!person)
        return nullptr;
    STRUCT_FORMDATA_ITEM_2004 *entry
        = person->NewFormDataItem(formId, uniqueId, addToList, sharedId, init);
    // The joint pension-splitting election is made by both spouses.
    if (formId == 118 && IsCoupledReturn()) {
        if (IndividualTaxData *other = getNonCurIndvTaxData())
            other->NewFormDataItem(
                formId, entry ? entry->uniqueId : uniqueId, addToList, sharedId, init);
    }
    return entry;
}

void CFamilyTaxData::RemoveFormData(CTaxData_Form *form, bool)
{
    if (IndividualTaxData *person = getCurIndvTaxData())
        person->RemoveFormData(form, true);
}

STRUCT_SLIPDATA_ITEM_2004 *CFamilyTaxData::NewSlipData(
    ENUMTYPE_SLIP slipId, int uniqueId, int sharedId)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->NewSlipData(slipId, uniqueId, sharedId) : nullptr;
}

STRUCT_NOTEDATA_ITEM_2004 *CFamilyTaxData::NewNoteData(int noteId)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->NewNoteData(noteId) : nullptr;
}

void CFamilyTaxData::RemoveNoteData(CTaxData_Form *note)
{
    if (IndividualTaxData *person = getCurIndvTaxData())
        person->RemoveNoteData(note);
}

void CFamilyTaxData::RemoveSlipData(CTaxData_Form *slip)
{
    if (IndividualTaxData *person = getCurIndvTaxData())
        person->RemoveSlipData(slip);
}

ENUMTYPE_FORM CFamilyTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM formId)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->FindExtraFormToBeAdded(formId) : 0;
}

int CFamilyTaxData::GetCountOfForm(ENUMTYPE_FORM formId)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->GetCountOfForm(formId) : 0;
}

CString CFamilyTaxData::GetReturnStatusString(int unused)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->GetReturnStatusString(unused) : CString();
}

bool CFamilyTaxData::getFedStringClaimed(int code, CString &value)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person && person->getFedStringClaimed(code, value);
}

bool CFamilyTaxData::getFedAmountClaimed(int code, double &value)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person && person->getFedAmountClaimed(code, value);
}

bool CFamilyTaxData::getFedAmountClaimed(int code, int &value)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person && person->getFedAmountClaimed(code, value);
}

CString CFamilyTaxData::GetNetfileNameWithoutSuffix()
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->GetNetfileNameWithoutSuffix() : CString();
}

void CFamilyTaxData::updateFilingStatus(ENUMTYPE_FORM formId, int result, const CString &text)
{
    if (IndividualTaxData *person = getCurIndvTaxData())
        person->updateFilingStatus(formId, result, text);
}

int CFamilyTaxData::getSlipSummary(QTextStream &out)
{
    IndividualTaxData *person = getCurIndvTaxData();
    return person ? person->getSlipSummary(out) : 0;
}

// ---- Result texts ----

void CFamilyTaxData::getFamilyFullName(CString &filerName, CString &spouseName)
{
    filerName.Empty();
    spouseName.Empty();
    m_pFiler->getFedStringClaimed(17, filerName);
    if (IsCoupledReturn())
        m_pSpouse->getFedStringClaimed(17, spouseName);
}

void CFamilyTaxData::getFamilyResult(CString &filerText, CString &spouseText, CString &familyText)
{
    filerText.Empty();
    spouseText.Empty();
    familyText.Empty();
    CString name;
    double filerBalance = 0.0;
    m_pFiler->getFedStringClaimed(11, name);
    m_pFiler->getFedAmountClaimed(483, filerBalance);
    getShortResult(name, filerBalance, filerText);
    if (!IsCoupledReturn())
        return;
    name.Empty();
    double spouseBalance = 0.0;
    m_pSpouse->getFedStringClaimed(11, name);
    m_pSpouse->getFedAmountClaimed(483, spouseBalance);
    getShortResult(name, spouseBalance, spouseText);
    getShortResult(CString("Family"), filerBalance + spouseBalance, familyText);
}

void CFamilyTaxData::GetFamilyReturnStatus(double &filerAmount, double &spouseAmount, double &total)
{
    filerAmount = spouseAmount = total = 0.0;
    TaxData_T1New *filerT1 = t1Of(m_pFiler);
    TaxData_T1New *spouseT1 = t1Of(m_pSpouse);
    if (IsCoupledReturn()) {
        if (filerT1 && spouseT1) {
            filerAmount = filerT1->fld_483.value;
            spouseAmount = spouseT1->fld_483.value;
            total = filerAmount + spouseAmount;
        }
    } else if (filerT1) {
        filerAmount = filerT1->fld_483.value;
        total = filerAmount;
    }
}

CString CFamilyTaxData::GetFamilyReturnStatusString()
{
    if (!IsCoupledReturn())
        return m_pFiler->GetReturnStatusString(0);
    TaxData_T1New *filerT1 = t1Of(m_pFiler);
    TaxData_T1New *spouseT1 = t1Of(m_pSpouse);
    if (!filerT1 || !spouseT1)
        return CString("No tax return is opened.");
    const double total = filerT1->fld_150.value + spouseT1->fld_150.value;
    const double net = filerT1->fld_236.value + spouseT1->fld_236.value;
    const double taxable = filerT1->fld_260.value + spouseT1->fld_260.value;
    const double balance = filerT1->fld_483.value + spouseT1->fld_483.value;
    if (balance < 0)
        return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f "
                                 "[Refund]=%.2f",
            total,
            net,
            taxable,
            -balance);
    return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f "
                             "[Balance Due]=%.2f",
        total,
        net,
        taxable,
        balance);
}

void CFamilyTaxData::getReport(int, QString &text)
{
    IndividualTaxData *persons[] = {m_pFiler, IsCoupledReturn() ? m_pSpouse : nullptr};
    for (IndividualTaxData *person : persons) {
        TaxData_T1New *t1 = t1Of(person);
        if (!t1)
            continue;
        const int status = t1->fld_FileStatus.value;
        if (status == 1 || status == 3)
            continue;
        CString name;
        t1->ConstructFullName(name);
        text += name.toQString();
        text += status == 2 ? QStringLiteral(": (amended)")
                            : QStringLiteral(": (not filed/unknown)");
        text += QStringLiteral("  ");
    }
}

int CFamilyTaxData::fillComboBox(QComboBox *box, bool spouseFirst)
{
    if (!box)
        return 0;
    box->clear();
    CString name;
    m_pFiler->getFedStringClaimed(17, name);
    box->addItem(name.toQString().trimmed().isEmpty() ? QStringLiteral("(self)") : name.toQString(),
        FilerIndex);
    if (IsCoupledReturn()) {
        name.Empty();
        m_pSpouse->getFedStringClaimed(17, name);
        box->addItem(name.toQString().trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)")
                                                          : name.toQString(),
            SpouseIndex);
    }
    if (spouseFirst) {
        m_nCurIndv = SpouseIndex;
        box->setCurrentIndex(1);
    } else {
        m_nCurIndv = FilerIndex;
        box->setCurrentIndex(0);
    }
    return box->count();
}

QString CFamilyTaxData::GetReturnFileNameWithoutSuffix()
{
    QString name = m_pFiler->GetReturnFileNameWithoutSuffix().toQString();
    if (IsCoupledReturn())
        name += QLatin1Char('_') + m_pSpouse->GetReturnFileNameWithoutSuffix().toQString();
    return name;
}

// ---- The return file ----

void CFamilyTaxData::setCoupledFlags()
{
    bool coupled = IsCoupledReturn();
    for (IndividualTaxData *person : {m_pFiler, m_pSpouse}) {
        CSetCoupledFlagObj visitor;
        person->EnumTaxForms(&visitor, &coupled);
        person->SetCoupledReturn(coupled);
    }
}

int CFamilyTaxData::serialize(unsigned char purpose, MyDataStream &ar)
{
    return ar.IsStoring() ? writeFile(purpose, ar) : readFile(purpose, ar);
}

int CFamilyTaxData::writeFile(unsigned char purpose, MyDataStream &ar)
{
    // Checked before a byte is written: a return without jurisdiction is never saved.
    if (m_pFiler->getProvince() == 0)
        return FileDamaged;
    if (m_pFiler->serialize(purpose, ar) < 0)
        return FileDamaged;
    if (m_pSpouse->serialize(purpose, ar) < 0)
        return FileDamaged;
    if (m_depInfo.serilize(m_pFiler->getVersion(), ar) != 0)
        return FileDamaged;
    setCoupledFlags();
    _extraSerialize(purpose, ar);
    return ar.ok() ? 0 : FileDamaged;
}

int CFamilyTaxData::readFile(unsigned char purpose, MyDataStream &ar)
{
    // Any damage in a record fails the whole file: a partly read return must never be taken
    // for the file and saved over it.
    if (m_pFiler->serialize(purpose, ar) < 0 || m_pFiler->getProvince() == 0)
        return FileDamaged;
    if (m_pSpouse->serialize(purpose, ar) < 0)
        return FileDamaged;
    if (m_depInfo.serilize(m_pFiler->getVersion(), ar) != 0 || !ar.ok())
        return FileDamaged;

    if (shouldCheckReadPassword()) {
        dlgGeneralInput prompt(QStringLiteral("Enter password to open file"));
        prompt.setMsg(0, QStringLiteral("Please enter the password for this return file"));
        prompt.setMsg(1, QStringLiteral("This return file is proetected by a password"));
        prompt.setMsg(3, QStringLiteral("Press 'Cancel' button to cancel"));
        if (prompt.exec() != QDialog::Accepted)
            return FileWrongPassword;
        if (!checkReadPassword(prompt.inputText()))
            return FileWrongPassword;
    }

    m_pFiler->DoSthAfterReading(purpose);
    m_pSpouse->DoSthAfterReading(purpose);
    if (m_depInfo.GetSize() < DependantInfoStruct::MaxDependants)
        m_depInfo.AllocData(DependantInfoStruct::MaxDependants);
    setCoupledFlags();
    _extraSerialize(purpose, ar);
    return ar.ok() ? 0 : FileDamaged;
}

int CFamilyTaxData::_extraSerialize(unsigned char, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << qint32(1);
    } else {
        qint32 marker = 0;
        ar >> marker >> marker;
    }
    m_settings.Serialize(ar);
    return 0;
}

CFamilyTaxData *CFamilyTaxData::serializeFromFile(const CString &path, int &result)
{
    result = FileCannotOpen;
    QFile file(path.toQString());
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    MyDataStream ar(&file, false);
    result = family->serialize(2, ar);
    return family;
}

int CFamilyTaxData::saveToFile(const CString &path, unsigned char purpose)
{
    if (m_pFiler->getProvince() == 0)
        return FileDamaged;
    QSaveFile file(path.toQString());
    if (!file.open(QIODevice::WriteOnly))
        return FileCannotOpen;
    MyDataStream ar(&file, true);
    if (serialize(purpose, ar) != 0 || !ar.ok()) {
        file.cancelWriting();
        return FileDamaged;
    }
    return file.commit() ? 0 : FileDamaged;
}

bool CFamilyTaxData::shouldCheckReadPassword()
{
    return m_pFiler->getVersion() > 66033 && !m_pFiler->getReturnPassword().IsEmpty();
}

bool CFamilyTaxData::checkReadPassword(const CString &typed)
{
    return ReturnPassword::verify(typed.toQString(), m_pFiler->getReturnPassword().toQString());
}

// The family's Canada workers benefit test.

bool CFamilyTaxData::MaySchedule6Needed()
{
    IndividualTaxData *current = getCurIndvTaxData();
    if (!current || current->HasForm(119))
        return false;
    if (!IsCoupledReturn())
        return m_pFiler && m_pFiler->MaySchedule6Needed();

    auto *filerT1 = dynamic_cast<TaxData_T1New *>(m_pFiler->GetFormData(1, false));
    auto *spouseT1 = dynamic_cast<TaxData_T1New *>(m_pSpouse->GetFormData(1, false));
    const double *row = workersBenefitThresholds(m_pFiler->getProvince());
    if (!filerT1 || !spouseT1 || !row)
        return false;
    const double working
        = workersBenefitWorkingIncome(*filerT1) + workersBenefitWorkingIncome(*spouseT1);
    const double netIncome
        = workersBenefitAdjustedNetIncome(*filerT1) + workersBenefitAdjustedNetIncome(*spouseT1);
    // Amounts closer than 0.009 are the same amount.
    if (row[1] - working >= 0.009)
        return false;
    return netIncome - row[3] < 0.009;
}
