#pragma once

#include "EnumTypes.h"

// A field's options, said by name where the field is declared:
// `CFloatField fld_43700 {this, "fld_43700", FieldOptions().code(43700).calculated()}`. What is
// not said is what a plain field is: typed by the person, no code, no attribute, stored in every
// version, starting at 0, an empty text or no date. Every kind of field is built from them alone.
class FieldOptions
{
public:
    // The code the filing data, the checks and the print know the line by.
    constexpr FieldOptions code(int lineCode) const
    {
        FieldOptions options = *this;
        options.m_code = lineCode;
        return options;
    }
    // Not an entry of the person's: the page shows it only.
    constexpr FieldOptions noEntry() const
    {
        FieldOptions options = *this;
        options.m_entry = false;
        return options;
    }
    // Written by the calculation.
    constexpr FieldOptions calculated() const
    {
        FieldOptions options = *this;
        options.m_calc = true;
        return options;
    }
    // A line the calculation fills that the person may type over, which a release older than
    // the person's marks filled with the figure this one works: such a release's file holds its
    // figure there where it holds the one worked now, and otherwise what a new record holds or
    // the person's entry.
    constexpr FieldOptions olderReleaseCouldWrite() const
    {
        FieldOptions options = *this;
        options.m_olderReleaseCouldWrite = true;
        return options;
    }
    // FieldAttr: what the prior-year roll-over does with it.
    constexpr FieldOptions attr(ENUMTYPE_FIELD_ATTR attribute) const
    {
        FieldOptions options = *this;
        options.m_attr = attribute;
        return options;
    }
    constexpr FieldOptions extra(int value) const
    {
        FieldOptions options = *this;
        options.m_extra = value;
        return options;
    }
    // The first file version whose record stores the field.
    constexpr FieldOptions storedSince(unsigned version) const
    {
        FieldOptions options = *this;
        options.m_since = version;
        return options;
    }
    // The last file version whose record stores the field: a retired line, which older records
    // still hold in their order.
    constexpr FieldOptions storedUntil(unsigned version) const
    {
        FieldOptions options = *this;
        options.m_last = version;
        return options;
    }
    // What a new record holds: an amount, a count, a code or a box's 0 or 1.
    constexpr FieldOptions defaultValue(double value) const
    {
        FieldOptions options = *this;
        options.m_default = value;
        return options;
    }
    // What a new record holds in a text field.
    constexpr FieldOptions defaultText(const char *text) const
    {
        FieldOptions options = *this;
        options.m_defaultText = text;
        return options;
    }
    // What a new record holds in a date field.
    constexpr FieldOptions defaultDate(int year, int month, int day) const
    {
        FieldOptions options = *this;
        options.m_defaultYear = year;
        options.m_defaultMonth = month;
        options.m_defaultDay = day;
        return options;
    }
    // The most characters a text field keeps; 0 for no bound.
    constexpr FieldOptions maxLength(int characters) const
    {
        FieldOptions options = *this;
        options.m_maxLength = characters;
        return options;
    }

    constexpr int lineCode() const { return m_code; }
    constexpr bool isEntry() const { return m_entry; }
    constexpr bool isCalc() const { return m_calc; }
    constexpr bool olderReleaseCouldWriteIt() const { return m_olderReleaseCouldWrite; }
    constexpr ENUMTYPE_FIELD_ATTR attribute() const { return m_attr; }
    constexpr int extraValue() const { return m_extra; }
    constexpr unsigned since() const { return m_since; }
    constexpr unsigned last() const { return m_last; }
    constexpr double defaultNumber() const { return m_default; }
    constexpr const char *defaultTextValue() const { return m_defaultText; }
    constexpr int maxLengthValue() const { return m_maxLength; }
    // The default date's year, month and day; a year of 0 for no date.
    constexpr bool hasDefaultDate() const { return m_defaultYear != 0; }
    constexpr int defaultYear() const { return m_defaultYear; }
    constexpr int defaultMonth() const { return m_defaultMonth; }
    constexpr int defaultDay() const { return m_defaultDay; }

private:
    int m_code = 0;
    bool m_entry = true;
    bool m_calc = false;
    bool m_olderReleaseCouldWrite = false;
    ENUMTYPE_FIELD_ATTR m_attr = FieldAttr::Normal;
    int m_extra = 0;
    unsigned m_since = FileVersion::First;
    unsigned m_last = FileVersion::LastPossible;
    double m_default = 0.0;
    const char *m_defaultText = "";
    int m_maxLength = 0;
    int m_defaultYear = 0;
    int m_defaultMonth = 0;
    int m_defaultDay = 0;
};
