#pragma once

#include "NewFormFills.h"

class CTaxData_Form;

// Tells, in a record read from a file older than the typed marks, the typable fields that hold
// the person's entry (CTaxData_Form::heldAsTyped): those holding other than what a new record of
// their kind starts with, their declared default or the kind's fill. The fields are found by
// their places among the record's fields: each kind's places are found by key once a run, from
// the first record of the kind asked of, as every record of a kind keys its fields alike. A
// return may hold thousands of slips, each asked of every typable field.
class TypablePlaces
{
public:
    // Marks the fields, and says the record's marks are recorded.
    static void recordTypedMarks(CTaxData_Form &record, const NewFormFills::Fills &fills);
    // Whether the record holds one.
    static bool holdsTypedValue(const CTaxData_Form &record, const NewFormFills::Fills &fills);
};
