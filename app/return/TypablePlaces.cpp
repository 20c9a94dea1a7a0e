#include "TypablePlaces.h"

#include "CField.h"
#include "CFieldRegistry.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "PageEntries.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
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
    std::string_view key;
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

// Where field stands among fields, looked for from from on and then before it; -1 for none.
int indexAmong(const std::vector<CField *> &fields, const CField &field, std::size_t from)
{
    const auto start = fields.begin() + std::ptrdiff_t(std::min(from, fields.size()));
    auto at = std::find(start, fields.end(), &field);
    if (at == fields.end() && (at = std::find(fields.begin(), start, &field)) == start)
        return -1;
    return int(at - fields.begin());
}

std::vector<Place> placesOf(const CTaxData_Form &record, const CTaxData_Form::TypableKeys &keys)
{
    const std::vector<CField *> &fields = record.fields();
    std::vector<Place> places;
    places.reserve(keys.size());
    // The pages list their fields mostly in the order the record declares them: each is looked
    // for from where the one before it was found on, most often the next field, known by its key.
    std::size_t from = 0;
    for (const std::string_view key : keys) {
        Place place;
        place.key = key;
        const bool next = from < fields.size() && fields[from]->GetKey() == key;
        const CField *field = next ? fields[from] : record.FindField(key);
        const int index = next ? int(from) : field ? indexAmong(fields, *field, from) : -1;
        if (index >= 0) {
            place.index = index;
            place.heldKey = &field->GetKey();
            from = std::size_t(index) + 1;
        } else if (field) {
            placeInWorksheet(record, *field, place);
        }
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
    return record.FindField(place.key);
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
