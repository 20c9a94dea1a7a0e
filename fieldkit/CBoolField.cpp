#include "CBoolField.h"

#include "MyDataStream.h"

bool CBoolField::readFromString(const CString &text)
{
    const QString t = text.toQString().trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("true")) {
        value = 1;
        return true;
    }
    if (t == QLatin1String("no") || t == QLatin1String("false")) {
        value = 0;
        return true;
    }
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

CString CBoolField::toString() const
{
    return CString(QString::number(value));
}

void CBoolField::CopyValueFrom(const CField &other)
{
    if (auto *o = dynamic_cast<const CBoolField *>(&other))
        value = o->value;
}

bool CBoolField::ValueEquals(const CField &other) const
{
    auto *o = fieldOfKind(*this, other);
    return o && (o->value != 0) == (value != 0);
}

void CBoolField::SerializeValue(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(value);
    } else {
        qint32 v = 0;
        ar >> v;
        if (ar.ok())
            value = v;
    }
}
