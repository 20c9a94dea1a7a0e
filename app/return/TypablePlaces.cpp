#include "TypablePlaces.h"

#include "CField.h"
#include "CTaxData_Form.h"
#include "PageEntries.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A typable field's index among a record's own fields, with its key as the kind's shared field
// table holds it, which tells a record that keys its fields otherwise; or, for a field a record
// finds elsewhere (a worksheet's), no index: it is found by key.
struct Place
{
    int index = -1;
    const std::string *heldKey = nullptr;
    const std::string *key = nullptr;
};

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
        places.push_back(place);
    }
    return places;
}

CField *fieldAt(const CTaxData_Form &record, const Place &place)
{
    const std::vector<CField *> &fields = record.fields();
    if (place.index >= 0 && std::size_t(place.index) < fields.size()) {
        CField *field = fields[std::size_t(place.index)];
        if (&field->GetKey() == place.heldKey)
            return field;
    }
    return record.FindField(*place.key);
}

} // namespace

void TypablePlaces::recordTypedMarks(CTaxData_Form &record, const CTaxData_Form *newRecord)
{
    if (record.typedMarksRecorded())
        return;
    // Asked on the program's one thread, as the keys are.
    static std::map<std::pair<int, int>, std::vector<Place>> kinds;
    const std::pair<int, int> kind {record.getObjectKind(), record.getTypeId()};
    auto known = kinds.find(kind);
    if (known == kinds.end())
        known = kinds.emplace(kind, placesOf(record, PageEntries::typableKeys(record))).first;
    for (const Place &place : known->second) {
        CField *field = fieldAt(record, place);
        const CField *start = field && newRecord ? fieldAt(*newRecord, place) : nullptr;
        if (field && CTaxData_Form::heldAsTyped(*field, start, newRecord != nullptr))
            record.markTypedByPerson(*field);
    }
    // Every typable field is marked above: what is left is to say the marks are recorded.
    record.recordTypedMarks({}, newRecord);
}
