#pragma once

#include "CString.h"

class MyDataStream;

// The reserved strings of a person record: string 1 holds the return password in its stored
// (hashed) form, string 2 the file-format pass text.
class CReservedArea
{
public:
    CString GetString(int index) const;
    void SetString(int index, const CString &text);

    void writeToArchive(MyDataStream &ar) const;
    // False when the area is damaged; the strings are then empty.
    bool readFromArchive(MyDataStream &ar);

private:
    static constexpr int kCount = 4;
    CString m_strings[kCount];
};
