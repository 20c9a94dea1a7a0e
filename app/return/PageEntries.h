#pragma once

#include "CTaxData_Form.h"

// The fields each form's or slip's pages let the person type into, as the printed layout that the
// page tables write lists them (a table the build writes from it): a record read from a file that
// kept no marks of who typed its values is asked by these, and no page is built to learn them.
class PageEntries
{
public:
    // The keys of the record's kind, of all its pages together (a form's pages of every
    // jurisdiction); empty for a record no page of the layout shows.
    static CTaxData_Form::TypableKeys typableKeys(const CTaxData_Form &record);
};
