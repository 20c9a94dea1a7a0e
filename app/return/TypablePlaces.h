#pragma once

#include <cstddef>
#include <vector>

class CTaxData_Form;

// Marks, in a record read from a file older than the typed marks, the typable fields that
// CTaxData_Form::holdsTypedValue counts as typed, finding them by their places among the record's
// fields: each kind's places are found by key once a run, from the first record of the kind
// asked of, as every record of a kind keys its fields alike. A return may hold thousands of
// slips, each asked of every typable field. The same places reset a record kept for the run as
// a kind's new one.
class TypablePlaces
{
public:
    // newRecord: a new record of the same kind, or null to compare with each field's default.
    static void recordTypedMarks(CTaxData_Form &record, const CTaxData_Form *newRecord);
    // The places, among the kind's typable fields, of those the record holds away from their
    // defaults, as a new record of a few kinds starts some.
    static std::vector<std::size_t> awayFromDefaults(const CTaxData_Form &record);
    // Sets the record's typable fields to their defaults, and those at the places away to the
    // values start holds, a record of the same kind.
    static void setToStart(
        CTaxData_Form &record, const CTaxData_Form &start, const std::vector<std::size_t> &away);
};
