#pragma once

#include "CString.h"

#include <list>

// One group of validation messages: a slip's (kind 1), a form's (kind 2) or the person's
// cross-form and provincial messages (kind 4, id 0).
struct _STRUCT_FORM_VALIDATE_INFO
{
    enum Kind { KindSlip = 1, KindForm = 2, KindCrossForm = 4 };

    int kind = 0;
    // The slip id for kind 1, the form id for kind 2, 0 for kind 4.
    int id = 0;
    // The unique id of the slip's or form's entry in the return, which tells one of several
    // statements of a kind from another; 0 where the record names none.
    int entry = 0;
    // What the list heads the record with when the return may hold several of its form: the
    // entry's name as the form tree shows it ("T776 - 12 Elm Street (3)"); empty otherwise.
    CString name;
    std::list<CString> messages;

    void insertMsg(const char *text);
    // printf-style with one text argument.
    void insertMsg1(const char *format, const char *argument);
};
