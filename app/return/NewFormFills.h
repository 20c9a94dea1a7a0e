#pragma once

#include "CString.h"
#include "EnumTypes.h"

#include <string_view>
#include <utility>
#include <vector>

class CTaxData_Form;
class TaxData_T1New;

// What a new federal form takes from the return it is made for: its fields but these hold their
// declared defaults as the form is made. InitNewFormData writes them; a record read from a file
// older than the typed marks takes a value equal to its kind's fill, as one equal to its
// default, for nobody's entry.
class NewFormFills
{
public:
    struct Fill
    {
        std::string_view key;
        // As the field reads it from text (CField::readFromString) and tells it (toString).
        CString value;
    };
    using Fills = std::vector<Fill>;
    // The person's names as the return model tells them (a section 216 return's from its T1159).
    struct Names
    {
        CString full;
        CString first;
        CString last;
        // The T1's first name split at its last blank.
        CString given;
        CString secondGiven;
    };

    // t1: the return's T1, or the form itself when the T1 is the form being made.
    static Fills of(ENUMTYPE_FORM formId, const Names &names, const TaxData_T1New &t1);
    // Whether a new form of formId takes any fill, whatever the return.
    static bool fillsSome(ENUMTYPE_FORM formId);
    // Writes the fills into a new form.
    static void write(const Fills &fills, CTaxData_Form &form);
    // Every form and key a fill is said for, whatever the return.
    static std::vector<std::pair<ENUMTYPE_FORM, std::string_view>> declared();
};
