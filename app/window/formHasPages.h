#pragma once

#include "EnumTypes.h"

class CMultiProvsTaxMgr;
class CTaxData_Form;

// Whether a record has a page to open: one without would open on an empty page, so it is neither
// offered for adding nor shown in the return's tree.
bool formHasPages(CTaxData_Form *data);
// The same for a form id, asked once per id and class of a form made for the purpose, so that
// building pages never touches the return's data. A provincial form is made by provinces, the
// person's managers; it counts as having its pages when they cannot make one of data's class.
// A federal or shared form without a form of its own is asked of data.
bool formHasPages(
    ENUMTYPE_FORM formId, CTaxData_Form *data, CMultiProvsTaxMgr *provinces = nullptr);
// The tax result, invoice and T183 forms: reached through "Result", never through the tree.
bool formReachedThroughResult(ENUMTYPE_FORM formId);
