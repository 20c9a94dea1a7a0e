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

// Where the field of a key stands, as CTaxData_Form::FindField finds it.
Place placeOf(const CTaxData_Form &record, std::string_view key)
{
    Place place;
    place.key = key;
    const CTaxData_Form::FieldPlace found = record.placeOfField(key);
    if (const std::vector<CField *> *fields
        = found.index >= 0 ? fieldsOf(record, found.worksheet) : nullptr) {
        place.worksheet = found.worksheet;
        place.index = found.index;
        place.heldKey = &(*fields)[std::size_t(found.index)]->GetKey();
    }
    return place;
}

// How many fields on from the last one found a key is looked for before it is looked up.
constexpr std::size_t kLookedOn = 8;

std::vector<Place> placesOf(const CTaxData_Form &record, const CTaxData_Form::TypableKeys &keys)
{
    const std::vector<CField *> &fields = record.fields();
    std::vector<Place> places;
    places.reserve(keys.size());
    // The pages list their fields mostly in the order the record declares them: each is looked
    // for first where the one before it was found on, most often the next field.
    std::size_t next = 0;
    for (const std::string_view key : keys) {
        Place place;
        // A page skips a few fields it does not show: looking a few on costs less than the key's
        // lookup.
        const std::size_t until = std::min(fields.size(), next + kLookedOn);
        std::size_t at = next;
        while (at < until && fields[at]->GetKey() != key)
            ++at;
        if (at < until) {
            place.key = key;
            place.index = int(at);
            place.heldKey = &fields[at]->GetKey();
        } else {
            place = placeOf(record, key);
        }
        if (place.worksheet < 0 && place.index >= 0)
            next = std::size_t(place.index) + 1;
        places.push_back(place);
    }
    return places;
}

// The field of a place elsewhere than among the record's own fields.
CField *fieldAtElsewhere(const CTaxData_Form &record, const Place &place)
{
    const std::vector<CField *> *fields = fieldsOf(record, place.worksheet);
    if (fields && place.index >= 0 && std::size_t(place.index) < fields->size()) {
        CField *field = (*fields)[std::size_t(place.index)];
        if (&field->GetKey() == place.heldKey)
            return field;
    }
    return record.FindField(place.key);
}

// Asked of every typable field of every record: the record's own fields are the most.
inline CField *fieldAt(const CTaxData_Form &record, const Place &place)
{
    const std::vector<CField *> &own = record.fields();
    if (place.worksheet < 0 && place.index >= 0 && std::size_t(place.index) < own.size()) {
        CField *field = own[std::size_t(place.index)];
        if (&field->GetKey() == place.heldKey)
            return field;
    }
    return fieldAtElsewhere(record, place);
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

// What a new record of the record's kind starts its fields with on this return: their defaults,
// but the fields the return fills in, which start with their fill.
class Starts
{
public:
    Starts(const CTaxData_Form &record, const NewFormFills::Fills &fills)
    {
        for (const NewFormFills::Fill &fill : fills) {
            if (const CField *field = record.FindField(fill.key))
                m_filled.push_back({field, &fill.value});
        }
    }
    bool heldBy(const CField &field) const
    {
        for (const Filled &filled : m_filled) {
            if (filled.field == &field)
                return field.toString() == *filled.value;
        }
        return field.holdsDefault();
    }

private:
    struct Filled
    {
        const CField *field;
        const CString *value;
    };
    std::vector<Filled> m_filled;
};

} // namespace

void TypablePlaces::recordTypedMarks(CTaxData_Form &record, const NewFormFills::Fills &fills)
{
    if (record.typedMarksRecorded())
        return;
    const Starts starts(record, fills);
    for (const Place &place : placesOfKind(record)) {
        CField *field = fieldAt(record, place);
        if (field && record.heldAsTyped(*field, starts.heldBy(*field)))
            record.markTypedByPerson(*field);
    }
    // Every typable field is marked above: what is left is to say the marks are recorded.
    record.recordTypedMarks({});
}

bool TypablePlaces::holdsTypedValue(const CTaxData_Form &record, const NewFormFills::Fills &fills)
{
    const Starts starts(record, fills);
    const std::vector<Place> &places = placesOfKind(record);
    return std::any_of(places.begin(), places.end(), [&record, &starts](const Place &place) {
        const CField *field = fieldAt(record, place);
        return field && record.heldAsTyped(*field, starts.heldBy(*field));
    });
}
