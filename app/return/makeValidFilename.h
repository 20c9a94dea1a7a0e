#pragma once

#include "CString.h"

// A name that is safe as one file name in any folder: letters and digits of any script, '-',
// '_', '.' and blanks are kept, everything else (separators, control and reserved characters)
// becomes '_'; no leading dot, no "." or "..", at most 80 characters. Names come from users and
// downloads, so nothing in them may reach another folder or hide the file.
CString makeValidFilename(const CString &name);
