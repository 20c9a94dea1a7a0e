#include "TypablePlaces.h"

#include "CField.h"
#include "CFieldRegistry.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "PageEntries.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A typable field's index among a record's own fields, or a worksheet's (worksheet), with its
// key as the kind's shared field table holds it, which tells a record that keys its fields
// otherwise; or, for a field found nowhere else, no index: it is found by key.
struct Place
{
    int index = -1;
    int worksheet = -1;
    const std::string *heldKey = nullptr;
    const std::string *key = nullptr;
};

const std::vector<CField *> *fieldsOf(const CTaxData_Form &record, int worksheet)
{
    if (worksheet < 0)
        return &record.fields();
    const std::vector<CWSBaseData *> &worksheets = record.worksheets();
    return std::size_t(worksheet) < worksheets.size()
        ? &worksheets[std::size_t(worksheet)]->registry().fields()
        : nullptr;
}

// Where a worksheet's field stands among its worksheet's fields.
void placeInWorksheet(const CTaxData_Form &record, const CField &field, Place &place)
{
    const std::vector<CWSBaseData *> &worksheets = record.worksheets();
    for (std::size_t w = 0; w < worksheets.size(); ++w) {
        const std::vector<CField *> &fields = worksheets[w]->registry().fields();
        const auto at = std::find(fields.begin(), fields.end(), &field);
        if (at != fields.end()) {
            place.worksheet = int(w);
            place.index = int(at - fields.begin());
            place.heldKey = &field.GetKey();
            return;
        }
    }
}

std::vector<Place> placesOf(const CTaxData_Form &record, const CTaxData_Form::TypableKeys &keys)
{
    const std::vector<CField *> &fields = record.fields();
    std::vector<Place> places;
    places.reserve(keys.size());
    // The pages list their fields mostly in the order the record declares them: each is looked
    // for from where the one before it was found on.
    std::size_t from = 0;
    for (const std::string &key : keys) {
        Place place;
        place.key = &key;
        const CField *field = record.FindField(key);
        for (std::size_t step = 0; field && step < fields.size(); ++step) {
            const std::size_t at = (from + step) % fields.size();
            if (fields[at] == field) {
                place.index = int(at);
                place.heldKey = &field->GetKey();
                from = at + 1;
                break;
            }
        }
        if (field && place.index < 0)
            placeInWorksheet(record, *field, place);
        places.push_back(place);
    }
    return places;
}

CField *fieldAt(const CTaxData_Form &record, const Place &place)
{
    const std::vector<CField *> *fields = fieldsOf(record, place.worksheet);
    if (fields && place.index >= 0 && std::size_t(place.index) < fields->size()) {
        CField *field = (*fields)[std::size_t(place.index)];
        if (&field->GetKey() == place.heldKey)
            return field;
    }
    return record.FindField(*place.key);
}

const std::vector<Place> &placesOfKind(const CTaxData_Form &record)
{
    // Asked on the program's one thread, as the keys are.
    static std::map<std::pair<int, int>, std::vector<Place>> kinds;
    const std::pair<int, int> kind {record.getObjectKind(), record.getTypeId()};
    auto known = kinds.find(kind);
    if (known == kinds.end())
        known = kinds.emplace(kind, placesOf(record, PageEntries::typableKeys(record))).first;
    return known->second;
}

} // namespace

void TypablePlaces::recordTypedMarks(CTaxData_Form &record, const CTaxData_Form *newRecord)
{
    if (record.typedMarksRecorded())
        return;
    for (const Place &place : placesOfKind(record)) {
        CField *field = fieldAt(record, place);
        const CField *start = field && newRecord ? fieldAt(*newRecord, place) : nullptr;
        if (field && record.heldAsTyped(*field, start, newRecord != nullptr))
            record.markTypedByPerson(*field);
    }
    // Every typable field is marked above: what is left is to say the marks are recorded.
    record.recordTypedMarks({}, newRecord);
}

std::vector<std::size_t> TypablePlaces::awayFromDefaults(const CTaxData_Form &record)
{
    const std::vector<Place> &places = placesOfKind(record);
    std::vector<std::size_t> away;
    for (std::size_t at = 0; at < places.size(); ++at) {
        const CField *field = fieldAt(record, places[at]);
        if (field && !field->holdsDefault())
            away.push_back(at);
    }
    return away;
}

void TypablePlaces::setToStart(
    CTaxData_Form &record, const CTaxData_Form &start, const std::vector<std::size_t> &away)
{
    const std::vector<Place> &places = placesOfKind(record);
    for (const Place &place : places) {
        if (CField *field = fieldAt(record, place))
            field->ResetToDefault();
    }
    for (const std::size_t at : away) {
        CField *field = at < places.size() ? fieldAt(record, places[at]) : nullptr;
        const CField *from = field ? fieldAt(start, places[at]) : nullptr;
        if (from)
            field->CopyValueFrom(*from);
    }
}
