// Who typed a record's values: its marks say, or, for a record of a file older than the marks,
// its values beside the fields its pages let the person type and a new record of its kind.
#include "IndividualTaxData.h"

#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "PageEntries.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TaxData_TaxNote.h"
#include "TypablePlaces.h"

#include <map>
#include <utility>
#include <vector>

namespace {

// A new record made apart from the return takes none of the return's ids.
constexpr int kApartUniqueId = 1;

// A new record of each federal form and slip kind, made once a run apart from every return and
// kept to its end (asked on the program's one thread): a return of an older file asks of every
// kind it holds at its first save, and a record costs far more to make than to set again. A
// constructor reads nothing of a return, so a kind's new record is the same for every return
// but for what InitNewFormData fills in from it: a form's typable fields, the only ones ever
// compared, are set back to their start before each fill. They start at their defaults in most
// kinds; a kind whose constructor starts one otherwise keeps a second record to fill, the first
// holding the start.
struct KeptKind
{
    CTaxData_Form *made = nullptr;
    CTaxData_Form *filled = nullptr;
    std::vector<std::size_t> away;
    bool asked = false;
};

KeptKind &keptKind(const CTaxData_Form &record)
{
    static auto *kinds = new std::map<std::pair<int, int>, KeptKind>;
    KeptKind &kept = (*kinds)[{record.getObjectKind(), record.getTypeId()}];
    if (kept.asked)
        return kept;
    kept.asked = true;
    if (record.getObjectKind() == CTaxData_Form::KindSlip) {
        kept.made = IndividualTaxData::AllocSlipData(record.getTypeId());
    } else if (record.getObjectKind() == CTaxData_Form::KindForm) {
        // A provincial form is its manager's to make and free: it is made for each question.
        kept.made = IndividualTaxData::AllocFedFormData(record.formId());
        if (kept.made)
            kept.away = TypablePlaces::awayFromDefaults(*kept.made);
        if (!kept.away.empty())
            kept.filled = IndividualTaxData::AllocFedFormData(record.formId());
    }
    return kept;
}

} // namespace

const CTaxData_Form *IndividualTaxData::newRecordLike(const CTaxData_Form &record, bool &kept)
{
    kept = true;
    const KeptKind &kind = keptKind(record);
    if (kind.made && record.getObjectKind() == CTaxData_Form::KindSlip)
        return kind.made;
    if (kind.made) {
        CTaxData_Form *filled = kind.filled ? kind.filled : kind.made;
        TypablePlaces::setToStart(*filled, *kind.made, kind.away);
        // As makeFormEntry ties a form it makes to the return.
        filled->setCoupledReturn(m_bCoupled);
        const STRUCT_FORM_INFO *info = getFormInfo(record.formId());
        if (info && info->usesDependants)
            filled->SetDepInfo(m_pDepInfo);
        InitNewFormData(filled);
        return filled;
    }
    kept = false;
    if (record.getObjectKind() != CTaxData_Form::KindForm)
        return nullptr;
    STRUCT_FORMDATA_ITEM_2004 *entry
        = makeFormEntry(record.formId(), kApartUniqueId, false, 0, true, false);
    if (!entry)
        return nullptr;
    CTaxData_Form *made = entry->data;
    delete entry;
    return made;
}

bool IndividualTaxData::holdsTypedValue(const CTaxData_Form &record)
{
    const CTaxData_Form::TypableKeys typable = PageEntries::typableKeys(record);
    if (!record.holdsTypedValue(typable))
        return false;
    if (record.typedMarksRecorded())
        return true;
    // A field away from its default may hold what a new record of its kind starts with.
    bool kept = false;
    const CTaxData_Form *made = newRecordLike(record, kept);
    // A form of a jurisdiction the return has left is not made again, which would load it: what
    // it holds stands as typed.
    if (!made)
        return true;
    const bool typed = record.holdsTypedValue(typable, made);
    doneWithNewRecord(made, kept);
    return typed;
}

void IndividualTaxData::doneWithNewRecord(const CTaxData_Form *made, bool kept)
{
    auto *record = const_cast<CTaxData_Form *>(made);
    if (!record)
        return;
    if (!kept) {
        freeFormObject(record, false);
        return;
    }
    // The return's dependants go with the return.
    record->SetDepInfo(nullptr);
}

void IndividualTaxData::recordTypedMarksOfOlderRecords()
{
    // One new record of each kind for the whole save: a return may hold thousands of slips.
    std::map<std::pair<int, int>, std::pair<const CTaxData_Form *, bool>> made;
    const auto record = [this, &made](CTaxData_Form *data) {
        if (!data || data->typedMarksRecorded())
            return;
        const CTaxData_Form::TypableKeys typable = PageEntries::typableKeys(*data);
        const CTaxData_Form *start = nullptr;
        if (data->holdsTypedValue(typable)) {
            const auto kind = made.try_emplace({data->getObjectKind(), data->getTypeId()});
            if (kind.second)
                kind.first->second.first = newRecordLike(*data, kind.first->second.second);
            start = kind.first->second.first;
        }
        TypablePlaces::recordTypedMarks(*data, start);
    };
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList)
        record(entry->data);
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList)
        record(entry->data);
    for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList)
        record(entry->data);
    for (const auto &kind : made)
        doneWithNewRecord(kind.second.first, kind.second.second);
}
