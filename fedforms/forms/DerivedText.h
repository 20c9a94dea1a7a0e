#pragma once

#include "CString.h"

#include <QString>

// A text worked from a field's text (a country's key, a slip's name in a list), kept with the text
// it was worked from: it is worked again only when that text changes, not in every calculation.
// The field's text is mostly the very copy kept, which is told without comparing a character.
class DerivedText
{
public:
    template <class Work>
    const QString &of(const CString &source, Work work)
    {
        const QString &text = source.toQString();
        if (m_worked && text.isSharedWith(m_source))
            return m_derived;
        if (!m_worked || text != m_source) {
            m_derived = work(source);
            m_worked = true;
        }
        m_source = text;
        return m_derived;
    }
    // Takes an equal text in place of the one worked, so that the two are then told equal without
    // comparing a character.
    void share(const QString &equal) { m_derived = equal; }

private:
    QString m_source;
    QString m_derived;
    bool m_worked = false;
};
