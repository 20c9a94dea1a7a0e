// The person's record of the return file.
#include "IndividualTaxData.h"

#include "CFloatField.h"
#include "CMessageHandler.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "DateUtils.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MessageFunctions.h"
#include "MyDataStream.h"
#include "PageFieldNames.h"
#include "ReturnFileLimits.h"
#include "ReturnPassword.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include "TaxYear.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace {

// Sane ceilings for what a record may announce; the bytes left bound them further.
constexpr qint32 kMaxUniqueId = 0x3fffffff;
constexpr int kMarkerSize = 8;
constexpr signed char kMarkerByte = 'b';
// Notes have no kind of their own among the forms and slips that messages name.
constexpr int kNoteKind = 0;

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

TaxData_T1KSNew *resultFormOf(IndividualTaxData &person)
{
    return dynamic_cast<TaxData_T1KSNew *>(person.GetFormData(Form::T1KS, false));
}

QString tr(const char *text)
{
    return QCoreApplication::translate("IndividualTaxData", text);
}

// One record read, refused as a whole (its length sound, the records after it read) when it
// holds a value its form cannot. A choice none of its lists offers is read as not given, and the
// sentence saying so is added to told.
int readRecordOf(CTaxData_Form &record,
    unsigned version,
    const CString &passText,
    MyDataStream &ar,
    QString &told)
{
    const int result = record.Serialize(version, passText, ar);
    if (result == 0 && !record.storedValueRefused().isEmpty())
        return CTaxData_Form::RecordRefused;
    if (result == 0) {
        const QString notGiven = record.takeUnknownChoicesAsNotGiven();
        if (!notGiven.isEmpty())
            told += (told.isEmpty() ? QString() : QStringLiteral("\n")) + notGiven;
    }
    return result;
}

// What is lost with the record the reader stopped at, said without whose it is: "slip T4",
// "form ON428"; "slip", "form" or "note" where the kind has no name.
QString lostRecordName(int kind, int id)
{
    const QString name
        = kind == kNoteKind ? QString() : PageFieldNames::shownName(kind, id, QString());
    if (kind == _STRUCT_FORM_VALIDATE_INFO::KindSlip)
        return name.isEmpty() ? tr("slip") : tr("slip %1").arg(name);
    if (kind == kNoteKind)
        return tr("note");
    return name.isEmpty() ? tr("form") : tr("form %1").arg(name);
}

// "the record of slip T4", "the record of form Schedule 4", "the record of a note".
QString recordName(int kind, int id)
{
    const QString lost = lostRecordName(kind, id);
    return lost.contains(QLatin1Char(' ')) ? tr("the record of %1").arg(lost)
                                           : tr("the record of a %1").arg(lost);
}

// The first amount of the note outside the amount range, by its row as the note's page numbers
// them: "The amount 1e+12 of row 3 ("Books") of the tax note "Gifts" is out of range. ...";
// empty when there is none.
QString noteAmountOutOfRange(const TaxData_TaxNote &note)
{
    const QString name = note.box_name.value.toQString().trimmed();
    const QString noteName
        = name.isEmpty() ? tr("a tax note without a name") : tr("the tax note \"%1\"").arg(name);
    const auto said = [&](const QString &what, double value) {
        return tr("The amount %1 of %2 of %3 is out of range. %4")
            .arg(outOfRangeText(value), what, noteName, QString::fromLatin1(kAmountRangeText));
    };
    for (const TaxData_TaxNote::NoteRow &row : note.box_rows) {
        if (isAmountInRange(row.amount.value))
            continue;
        const QString specify = row.specify.value.toQString().trimmed();
        return said(specify.isEmpty() ? tr("row %1").arg(row.number())
                                      : tr("row %1 (\"%2\")").arg(row.number()).arg(specify),
            row.amount.value);
    }
    if (!isAmountInRange(note.box_16.value))
        return said(tr("the total"), note.box_16.value);
    return QString();
}

// Whether the next record of a person's record, or the count of its slips where no form follows,
// begins where the stream stands, as far as its header tells. The T1's medical-expense block has
// no length of its own: it ends where its count of rows says, and a wrong count leaves the stream
// amid bytes that begin nothing a return file holds. Only a header no edition writes fails here:
// a sound header before a damaged record is the record's to name, and a stream that ends first
// is left to the reader, which names the record it ends in.
bool recordBeginsHere(const MyDataStream &ar, unsigned version, bool formFollows)
{
    const qint64 remaining = ar.bytesRemaining();
    MyDataStream ahead(ar.peek(24));
    qint64 read = 0;
    bool cut = false;
    const auto next = [&] {
        qint32 value = 0;
        ahead >> value;
        cut = cut || !ahead.ok();
        read += 4;
        return value;
    };
    const auto countFits = [&](qint32 count, int minBytes) {
        return cut || (count >= 0 && (remaining < 0 || count <= (remaining - read) / minBytes));
    };
    if (formFollows) {
        const qint32 formId = next();
        const qint32 uniqueId = next();
        next();
        const qint32 addedByCalculation = version >= FileVersion::V66084 ? next() : 0;
        return cut
            || (getFormInfo(ENUMTYPE_FORM(formId)) && uniqueId <= kMaxUniqueId
                && (addedByCalculation == 0 || addedByCalculation == 1));
    }
    const qint32 slips = next();
    if (!countFits(slips, 16))
        return false;
    if (slips > 0) {
        const qint32 slipId = next();
        const qint32 uniqueId = next();
        return cut || (getSlipInfo(ENUMTYPE_SLIP(slipId)) && uniqueId <= kMaxUniqueId);
    }
    const qint32 notes = next();
    if (!countFits(notes, 12))
        return false;
    if (notes > 0)
        return true;
    // No slip and no note: the marker that opens the barcode block.
    for (int i = 0; i < kMarkerSize && !cut; ++i) {
        signed char byte = 0;
        ahead >> byte;
        cut = !ahead.ok();
        if (!cut && byte != kMarkerByte)
            return false;
    }
    return true;
}

void showFileMessage(const char *text)
{
    CMessageHandler::current()->information(nullptr, gMsgYearTitle(), QString::fromUtf8(text));
}

} // namespace

int IndividualTaxData::serialize(unsigned char purpose, MyDataStream &ar)
{
    return ar.IsStoring() ? writeRecord(ar) : readRecord(purpose, ar);
}

bool IndividualTaxData::isDataTypeSerializationSkipped(ENUMTYPE_FORM formId)
{
    // T79, T4164, T1284, T1005 and T1317 are forms of this edition and are kept.
    switch (formId) {
    case Form::SCH8:
    case Form::RETIRED_141:
        return true;
    case Form::RETIRED_19:
    case Form::RETIRED_22:
    case Form::RETIRED_33:
        return m_nTaxYear > 2007;
    default:
        return IsFormExpired(formId, 0);
    }
}

void IndividualTaxData::AdjustT1KSToFrontPage()
{
    auto it = std::find_if(m_formList.begin(), m_formList.end(), [](auto *entry) {
        return entry->type == Form::T1KS;
    });
    if (it == m_formList.end() || it == m_formList.begin())
        return;
    STRUCT_FORMDATA_ITEM_2004 *entry = *it;
    m_formList.erase(it);
    m_formList.push_front(entry);
    rebuildFormIndex();
}

bool IndividualTaxData::passwordCopiesAgree()
{
    const QString own = m_strReturnPassword.toQString();
    TaxData_T1KSNew *t1ks = resultFormOf(*this);
    const QString copy = t1ks ? t1ks->fld_ws_savePassword.value.toQString() : own;
    if (ReturnPassword::isDamaged(own) || ReturnPassword::isDamaged(copy))
        return false;
    // Without a password of its own the copy protects nothing, and it is never handed on.
    if (own.isEmpty() || copy == own)
        return true;
    // An older file's readable password: its copy was hashed as it was read.
    return ReturnPassword::isPlain(own) && ReturnPassword::isHashed(copy)
        && ReturnPassword::verify(own, copy);
}

bool IndividualTaxData::keepPasswordCopiesInStep()
{
    // An older file's readable password is hashed once, so both copies carry the same hash.
    setReturnPassword(m_strReturnPassword);
    // Only a calculation changes the password; a save writes the person's own in both places.
    TaxData_T1KSNew *t1ks = resultFormOf(*this);
    if (t1ks
        && (!m_strReturnPassword.IsEmpty()
            || ReturnPassword::isDamaged(t1ks->fld_ws_savePassword.value.toQString())))
        t1ks->fld_ws_savePassword = m_strReturnPassword;
    return !ReturnPassword::isDamaged(m_strReturnPassword.toQString());
}

int IndividualTaxData::writeRecord(MyDataStream &ar)
{
    // What the reader would refuse is never written.
    constexpr qint32 most = ReturnFileLimits::MaxItemsPerList;
    if (qint64(m_formList.size()) > most || qint64(m_slipList.size()) > most
        || qint64(m_noteList.size()) > most)
        return SerializeTooMany;
    // A damaged password would lock the return for good.
    if (!keepPasswordCopiesInStep())
        return SerializeDamaged;
    recordTypedMarksOfOlderRecords();
    AdjustT1KSToFrontPage();
    m_nVersion = FileVersion::Current;
    m_nTaxYear = TaxYear::Current;
    ar << qint32(m_nVersion) << qint32(m_nTaxYear) << qint32(0) << qint32(m_nPrintMark);

    m_reservedArea.SetString(1, m_strReturnPassword);
    m_reservedArea.SetString(2, passText());
    m_reservedArea.writeToArchive(ar);

    ar << qint32(m_nNextUniqueID) << qint32(m_nProvince);
    ar << qint32(m_formList.size());
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        ar << qint32(entry->type) << qint32(entry->uniqueId) << qint32(entry->sharedId)
           << qint32(entry->addedByCalculation ? 1 : 0);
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
    m_bBarcodeMarkerSearched = false;
    m_bPasswordCopiesAgreed = true;
    m_readRefusal.clear();
    m_readStoppedAt.clear();
    m_readStopReason.clear();
    m_readLost.clear();
    // Said without whose they are: the family's reader knows whose record this is.
    const QString forms = tr("forms");
    const QString slips = tr("slips");
    const QString notes = tr("notes");
    const QString start = tr("the start of the record");

    qint32 version = 0;
    qint32 year = 0;
    ar >> version >> year;
    if (!ar.ok()) {
        noteReadStop(start, {forms, slips, notes});
        return SerializeDamaged;
    }
    // Versions are 1 in the high half-word: any other is no version, earlier or later, and the
    // family's reader says so.
    if ((quint32(version) >> 16) != 1) {
        noteReadStop(QString(), {forms, slips, notes});
        m_readStopReason = tr("its record begins with version %1, which no return file has")
                               .arg(quint32(version));
        return SerializeUnknownVersion;
    }
    if (quint32(version) > FileVersion::Current) {
        showFileMessage("The tax return file is prepared by a much later version of Quillora. "
                        "Please use the right version of Quillora to open the tax return file.");
        return SerializeLaterVersion;
    }
    const unsigned v = unsigned(version);
    m_nVersion = v;
    m_nTaxYear = year;

    qint32 value = 0;
    if (v > FileVersion::V65988)
        ar >> value;
    m_nPrintMark = -100;
    if (v > FileVersion::V65865) {
        ar >> value;
        m_nPrintMark = value;
    }
    if (!ar.ok() || !m_reservedArea.readFromArchive(ar)) {
        noteReadStop(start, {forms, slips, notes});
        return SerializeDamaged;
    }
    m_strReturnPassword = v > FileVersion::V66033 ? m_reservedArea.GetString(1) : CString();
    const CString recordPassText = m_reservedArea.GetString(2);

    qint32 nextUniqueId = 0;
    qint32 province = 0;
    ar >> nextUniqueId >> province;
    if (!ar.ok() || nextUniqueId < 0 || nextUniqueId > kMaxUniqueId || province < 0
        || province >= Province::Count) {
        noteReadStop(start, {forms, slips, notes});
        return SerializeDamaged;
    }
    m_nNextUniqueID = nextUniqueId;
    m_nProvince = province;
    m_pMultiProvsTaxMgr->setMainProvince(m_nProvince);
    m_pMultiProvsTaxMgr->getProvMgr(m_nProvince, true);

    // Each record needs its id and its own length at least; ids come too from 65856 on.
    const bool withIds = v > FileVersion::V65855;
    qint32 count = 0;
    if (!ar.readCount(count, maxRecords(ar, withIds ? 16 : 8, ReturnFileLimits::MaxItemsPerList))) {
        noteReadStop(tr("the count of the forms"), {forms, slips, notes});
        return SerializeDamaged;
    }
    bool seenT1KS = false;
    for (qint32 i = 0; i < count; ++i) {
        ENUMTYPE_FORM formId = 0;
        int result = readFormRecord(v, recordPassText, seenT1KS, ar, formId);
        // Its length was sound: the records after it are read.
        if (result == CTaxData_Form::RecordRefused)
            continue;
        // The block after the T1's record read as its count said, but what follows begins no
        // record: the count was wrong, and what the block read is not the person's.
        auto *t1 = formId == Form::T1 ? recordCast<TaxData_T1New>(GetFormData(Form::T1, false))
                                      : nullptr;
        if (result == 0 && t1 && v > FileVersion::V66047
            && !recordBeginsHere(ar, v, i + 1 < count)) {
            t1->m_medExpInfo.ClearData();
            ar.setStatus(MyDataStream::ReadCorruptData);
            result = TaxData_T1New::MedicalBlockDamaged;
        }
        // The T1 stays as its record holds it; nothing after its block is read.
        if (result == TaxData_T1New::MedicalBlockDamaged) {
            const QString block
                = tr("medical expenses of %1")
                      .arg(lostRecordName(_STRUCT_FORM_VALIDATE_INFO::KindForm, formId));
            QStringList lost {block};
            if (i + 1 < count)
                lost << tr("forms after it");
            lost << slips << notes;
            noteReadStop(tr("the %1").arg(block), lost);
            return SerializeDamaged;
        }
        if (result != 0) {
            QStringList lost {lostRecordName(_STRUCT_FORM_VALIDATE_INFO::KindForm, formId)};
            if (i + 1 < count)
                lost << tr("forms after it");
            lost << slips << notes;
            noteReadStop(recordName(_STRUCT_FORM_VALIDATE_INFO::KindForm, formId), lost);
            return result;
        }
    }

    const bool slipSharedIds = v > FileVersion::V65856;
    if (!ar.readCount(
            count, maxRecords(ar, slipSharedIds ? 16 : 12, ReturnFileLimits::MaxItemsPerList))) {
        noteReadStop(tr("the count of the slips"), {slips, notes});
        return SerializeDamaged;
    }
    for (qint32 i = 0; i < count; ++i) {
        qint32 slipId = 0;
        qint32 uniqueId = 0;
        qint32 sharedId = 0;
        ar >> slipId >> uniqueId;
        if (slipSharedIds)
            ar >> sharedId;
        // Named only where the reader stops: a return may hold thousands of slips.
        const auto stopHere = [&, slipId, i] {
            QStringList lost {lostRecordName(_STRUCT_FORM_VALIDATE_INFO::KindSlip, slipId)};
            if (i + 1 < count)
                lost << tr("slips after it");
            lost << notes;
            noteReadStop(recordName(_STRUCT_FORM_VALIDATE_INFO::KindSlip, slipId), lost);
        };
        if (!ar.ok() || uniqueId > kMaxUniqueId) {
            stopHere();
            return SerializeDamaged;
        }
        STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(slipId, uniqueId, sharedId);
        if (!entry) {
            stopHere();
            return SerializeUnknownSlip;
        }
        const int result = readRecordOf(*entry->data, v, recordPassText, ar, m_readRefusal);
        if (result != 0) {
            if (result == CTaxData_Form::RecordRefused)
                noteRefusedRecord(*entry->data, _STRUCT_FORM_VALIDATE_INFO::KindSlip, slipId);
            RemoveSlipData(entry->data);
            // Its length was sound: the records after it are read.
            if (result == CTaxData_Form::RecordRefused)
                continue;
            stopHere();
            return SerializeDamaged;
        }
    }

    if (v > FileVersion::V65715) {
        if (!ar.readCount(count, maxRecords(ar, 12, ReturnFileLimits::MaxItemsPerList))) {
            noteReadStop(tr("the count of the notes"), {notes});
            return SerializeDamaged;
        }
        for (qint32 i = 0; i < count; ++i) {
            qint32 kind = 0;
            qint32 noteId = 0;
            ar >> kind >> noteId;
            const auto stopHere = [&, i] {
                QStringList lost {lostRecordName(kNoteKind, noteId)};
                if (i + 1 < count)
                    lost << tr("notes after it");
                noteReadStop(recordName(kNoteKind, noteId), lost);
            };
            if (!ar.ok()) {
                stopHere();
                return SerializeDamaged;
            }
            STRUCT_NOTEDATA_ITEM_2004 *entry = NewNoteData(noteId);
            if (!entry || !entry->data) {
                stopHere();
                return SerializeBadNote;
            }
            const int result = entry->data->Serialize(v, recordPassText, ar);
            if (result != 0) {
                if (result == CTaxData_Form::RecordRefused)
                    noteRefusedRecord(*entry->data, kNoteKind, noteId);
                RemoveNoteData(entry->data);
                if (result == CTaxData_Form::RecordRefused)
                    continue;
                stopHere();
                return SerializeDamaged;
            }
        }
    }

    if (v > FileVersion::V65776) {
        readMarker(ar);
        ReadBarcode(ar);
        readMarker(ar);
    }
    if (!ar.ok()) {
        noteReadStop(tr("the barcode block at the end of the record"), {});
        return SerializeDamaged;
    }

    // Older records kept the password only on the tax result form.
    if (v <= FileVersion::V66033) {
        if (TaxData_T1KSNew *t1ks = resultFormOf(*this))
            setReturnPassword(t1ks->fld_ws_savePassword.value);
    }
    // Before forms the file did not hold are made.
    m_bPasswordCopiesAgreed = passwordCopiesAgree();
    DoSthAfterReading(purpose);
    return int(v);
}

int IndividualTaxData::readFormRecord(unsigned version,
    const CString &recordPassText,
    bool &seenT1KS,
    MyDataStream &ar,
    ENUMTYPE_FORM &readId)
{
    qint32 formId = 0;
    qint32 uniqueId = 0;
    qint32 sharedId = 0;
    qint32 addedByCalculation = 0;
    ar >> formId;
    if (version > FileVersion::V65855)
        ar >> uniqueId >> sharedId;
    if (version >= FileVersion::V66084)
        ar >> addedByCalculation;
    readId = formId;
    if (!ar.ok() || uniqueId > kMaxUniqueId || (addedByCalculation != 0 && addedByCalculation != 1))
        return SerializeDamaged;
    if (version <= FileVersion::V65855) {
        uniqueId = GetNextUniqueID();
        sharedId = 0;
    }

    // Discarded records are still parsed by an object of their id, to stay in step.
    const bool discard
        = isDataTypeSerializationSkipped(formId) || (formId == Form::T1KS && seenT1KS);
    if (formId == Form::T1KS)
        seenT1KS = true;
    STRUCT_FORMDATA_ITEM_2004 *detached = nullptr;
    STRUCT_FORMDATA_ITEM_2004 *existing = nullptr;
    CTaxData_Form *form = nullptr;
    if (discard) {
        detached = makeFormEntry(formId, uniqueId, false, sharedId, false, false);
        form = detached ? detached->data : nullptr;
    } else {
        if (!IsMultipleForm(formId)) {
            if (const auto *entries = indexedForms(formId))
                existing = entries->front();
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

    // What a discarded record held goes unsaid, as it goes.
    QString discardedTold;
    const int result = readRecordOf(
        *form, version, recordPassText, ar, detached ? discardedTold : m_readRefusal);
    if (result == 0 && formId == Form::T1M) {
        if (auto *unused = dynamic_cast<CFloatField *>(form->FindField("fld_unused_amt")))
            m_dCarriedMovingAmount = unused->value;
    }
    if (existing) {
        // Older records did not say who added a form: a Schedule 6 with nothing of the person's
        // on it went as one the calculation added, every other form stayed.
        if (version >= FileVersion::V66084)
            existing->addedByCalculation = addedByCalculation != 0;
        else if (auto *sch6 = formId == Form::SCH6 ? recordCast<TaxData_Sch6>(form) : nullptr;
                 sch6 && result == 0)
            existing->addedByCalculation = !sch6->holdsPersonsEntries();
    }
    if (detached) {
        freeFormObject(form, false);
        delete detached;
    }
    if (result == 0 || (result == TaxData_T1New::MedicalBlockDamaged && existing))
        return result;
    // A record refused for a value it held, its length sound: dropped alone, and a discarded one
    // held nothing that is kept anyway.
    const bool refused = result == CTaxData_Form::RecordRefused && ar.ok();
    if (existing) {
        // A value refused after the record's length (the T1's medical-expense block) stops the
        // reader, and is named too.
        if (result == CTaxData_Form::RecordRefused || ar.valueRefused())
            noteRefusedRecord(*form, _STRUCT_FORM_VALIDATE_INFO::KindForm, formId);
        const auto it = std::find(m_formList.begin(), m_formList.end(), existing);
        if (it != m_formList.end())
            eraseFormEntry(it);
        freeFormObject(form, true);
        delete existing;
    }
    return refused ? CTaxData_Form::RecordRefused : SerializeDamaged;
}

void IndividualTaxData::noteRefusedRecord(const CTaxData_Form &record, int kind, int id)
{
    const auto *note = kind == kNoteKind ? dynamic_cast<const TaxData_TaxNote *>(&record) : nullptr;
    QString outOfRange = record.storedValueRefused();
    if (outOfRange.isEmpty())
        outOfRange = note ? noteAmountOutOfRange(*note) : amountOutOfRange(record, kind, id);
    // An amount outside the fields the pages name (a row of a list, a worksheet's).
    if (outOfRange.isEmpty())
        outOfRange = tr("An amount of %1 is out of range. %2")
                         .arg(recordName(kind, id), QString::fromLatin1(kAmountRangeText));
    if (!m_readRefusal.isEmpty())
        m_readRefusal += QLatin1Char('\n');
    m_readRefusal += outOfRange + QLatin1Char(' ')
        + (note ? tr("Nothing of that note is read.") : tr("Nothing of that record is read."));
}

void IndividualTaxData::noteReadStop(const QString &where, const QStringList &lost)
{
    m_readStoppedAt = where;
    m_readLost = lost;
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
    if (m_nVersion >= FileVersion::V66064) {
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
    m_bBarcodeMarkerSearched = true;
    const QByteArray ahead = ar.peek(3100);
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
