#pragma once

// How a person's provincial manager set picks managers: 0 for a return read from a file (the
// main jurisdiction's manager only, coupled exchanges run), 1 for a return made by the
// new-return interview (a form's own jurisdiction is loaded on demand, no coupled exchanges).
enum ENUM_MultiProvsTaxMgrMode {
    MultiProvsTaxMgrMode_File = 0,
    MultiProvsTaxMgrMode_Interview = 1
};
