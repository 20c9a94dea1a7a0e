#include "CDateField.h"

#include "MyDataStream.h"

CDateField::CDateField(const FieldOptions &options)
    : CField(options)
    , value(options.hasDefaultDate()
              ? QDate(options.defaultYear(), options.defaultMonth(), options.defaultDay())
              : QDate())
    , m_default(value)
{ }

bool CDateField::IsBefore(int year, int month, int day) const
{
    return IsBefore(QDate(year, month, day));
}

bool CDateField::IsBefore(const QDate &date) const
{
    return value.isValid() && date.isValid() && value < date;
}

bool CDateField::IsAfter(int year, int month, int day) const
{
    return IsAfter(QDate(year, month, day));
}

bool CDateField::IsAfter(const QDate &date) const
{
    return value.isValid() && date.isValid() && value > date;
}

bool CDateField::readFromString(const CString &text)
{
    const QString t = text.toQString().trimmed();
    if (t.isEmpty()) {
        value = QDate();
        return true;
    }
    for (const char *format : {"yyyy-MM-dd", "yyyyMMdd", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid()) {
            value = d;
            return true;
        }
    }
    return false;
}

CString CDateField::toString() const
{
    return CString(value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

void CDateField::CopyValueFrom(const CField &other)
{
    if (auto *o = dynamic_cast<const CDateField *>(&other))
        value = o->value;
}

bool CDateField::ValueEquals(const CField &other) const
{
    auto *o = fieldOfKind(*this, other);
    return o && o->value == value;
}

void CDateField::SerializeValue(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar.writeDate(value);
    } else {
        QDate d;
        if (ar.readDate(d))
            value = d;
    }
}
