#pragma once

// The options of a prior-year import, one byte each; the main window presets them.
struct STRUCT_IMPORT_LASTYEAR_PARAM
{
    unsigned char keepNotes = 1;
    unsigned char includeSelfBusiness = 0;
    unsigned char keepForms = 0;
    // 0 without any data, 1 copy all of the old data.
    unsigned char copyAll = 0;
    unsigned char makeCoupled = 0;
    // Set to 0 by the main window; not read by the import.
    unsigned char reserved = 0;
};
