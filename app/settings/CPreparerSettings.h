#pragma once

#include "CString.h"

#include <map>
#include <string>

// The tax preparer's details that new forms are filled with, under the keys of the settings
// table ("BusinessName", "PreAssessment", ...). The application loads them at start-up; until
// then every text is empty and every number 0.
class CPreparerSettings
{
public:
    static CPreparerSettings &instance();

    CString text(const char *key) const;
    int number(const char *key) const;
    void setText(const char *key, const CString &value);
    void setNumber(const char *key, int value);
    void clear();

private:
    std::map<std::string, CString> m_texts;
    std::map<std::string, int> m_numbers;
};
