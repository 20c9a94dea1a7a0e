#pragma once

#include <QtGlobal>

// What one person's record of the return file may hold. The reader refuses more as damage, so
// the program refuses to add or save more: a return is never saved in a form it cannot reopen.
namespace ReturnFileLimits {

// Forms, slips or notes of one person, each list counted on its own.
constexpr qint32 MaxItemsPerList = 10000;
// One text, in UTF-8 bytes.
constexpr int MaxTextBytes = 64 * 1024;

} // namespace ReturnFileLimits
