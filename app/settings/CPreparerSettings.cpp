#include "CPreparerSettings.h"

CPreparerSettings &CPreparerSettings::instance()
{
    static CPreparerSettings settings;
    return settings;
}

CString CPreparerSettings::text(const char *key) const
{
    auto it = m_texts.find(key);
    return it == m_texts.end() ? CString() : it->second;
}

int CPreparerSettings::number(const char *key) const
{
    auto it = m_numbers.find(key);
    return it == m_numbers.end() ? 0 : it->second;
}

void CPreparerSettings::setText(const char *key, const CString &value)
{
    m_texts[key] = value;
}

void CPreparerSettings::setNumber(const char *key, int value)
{
    m_numbers[key] = value;
}

void CPreparerSettings::clear()
{
    m_texts.clear();
    m_numbers.clear();
}
