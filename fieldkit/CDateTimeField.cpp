#include "CDateTimeField.h"

#include "MyDataStream.h"

bool CDateTimeField::readFromString(const CString &text)
{
    const QString t = text.toQString().trimmed();
    if (t.isEmpty()) {
        value = QDateTime();
        return true;
    }
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        return false;
    value = dt;
    return true;
}

CString CDateTimeField::toString() const
{
    return CString(value.isValid() ? value.toUTC().toString(Qt::ISODateWithMs) : QString());
}

void CDateTimeField::CopyValueFrom(const CField &other)
{
    if (auto *o = dynamic_cast<const CDateTimeField *>(&other))
        value = o->value;
}

bool CDateTimeField::ValueEquals(const CField &other) const
{
    auto *o = fieldOfKind(*this, other);
    return o && o->value == value;
}

void CDateTimeField::SerializeValue(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar.writeDateTime(value);
    } else {
        QDateTime dt;
        if (ar.readDateTime(dt))
            value = dt;
    }
}
