#include "TypedValuesWatch.h"

#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TaxData_TaxNote.h"

#include <algorithm>

namespace {

// Every record of the person.
template <class Visit>
void forEachRecord(const IndividualTaxData &person, Visit &&visit)
{
    const auto each = [&](const auto &list) {
        for (const auto *entry : list) {
            if (entry && entry->data)
                visit(entry->data);
        }
    };
    each(person.getFormList());
    each(person.getSlipList());
    each(person.getNoteList());
}

} // namespace

TypedValuesWatch::TypedValuesWatch(const IndividualTaxData *person)
    : m_person(person)
{
    if (!person)
        return;
    forEachRecord(*person, [this](CTaxData_Form *record) { watch(record); });
    std::sort(m_records.begin(), m_records.end(), [](const Watched &a, const Watched &b) {
        return a.record < b.record;
    });
}

void TypedValuesWatch::watch(CTaxData_Form *record)
{
    // A record nobody typed on is not walked, its rows neither.
    if (!record->mayHoldMarks())
        return;
    Watched watched {record, record->getObjectKind(), record->getTypeId(), {}, {}, {}};
    const auto note = [&watched](CField *field) {
        if (!field->typedByPerson())
            return;
        if (field->GetType() == CField::TypeString) {
            auto *text = static_cast<CStringField *>(field);
            watched.texts.emplace_back(text, text->value.toQString());
        } else {
            watched.fields.emplace_back(field, field->valueDigest());
        }
    };
    for (CField *field : record->fields())
        note(field);
    for (const CWSBaseData *ws : record->worksheets()) {
        for (CField *field : ws->registry().fields())
            note(field);
    }
    quint32 place = 0;
    record->visitListRowFields([&watched, &place](CField &field) {
        if (field.typedByPerson())
            watched.rowFields.emplace_back(place, field.valueDigest());
        ++place;
        return true;
    });
    if (!watched.fields.empty() || !watched.texts.empty() || !watched.rowFields.empty())
        m_records.push_back(std::move(watched));
}

void TypedValuesWatch::releaseOverwritten()
{
    if (!m_person || m_records.empty())
        return;
    // Only a record still in the return is looked at: the calculation may have taken one back.
    forEachRecord(*m_person, [this](CTaxData_Form *record) {
        const auto at = std::lower_bound(m_records.begin(),
            m_records.end(),
            record,
            [](const Watched &watched, const CTaxData_Form *key) { return watched.record < key; });
        if (at != m_records.end() && at->record == record && at->kind == record->getObjectKind()
            && at->typeId == record->getTypeId())
            releaseOverwritten(*at, *record);
    });
}

void TypedValuesWatch::releaseOverwritten(Watched &watched, CTaxData_Form &record)
{
    for (const auto &[field, digest] : watched.fields) {
        if (field->typedByPerson() && field->valueDigest() != digest)
            field->setTypedByPerson(false);
    }
    for (const auto &[field, text] : watched.texts) {
        const QString &now = field->value.toQString();
        if (field->typedByPerson() && !now.isSharedWith(text) && now != text)
            field->setTypedByPerson(false);
    }
    if (watched.rowFields.empty())
        return;
    quint32 place = 0;
    auto next = watched.rowFields.cbegin();
    record.visitListRowFields([&](CField &field) {
        if (next->first == place) {
            if (field.typedByPerson() && field.valueDigest() != next->second)
                field.setTypedByPerson(false);
            ++next;
        }
        ++place;
        return next != watched.rowFields.cend();
    });
}
