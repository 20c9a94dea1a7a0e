#include "CIntField.h"

#include "MyDataStream.h"

bool CIntField::readFromString(const CString &text)
{
    bool ok = false;
    const int v = text.toQString().trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

CString CIntField::toString() const
{
    return CString(QString::number(value));
}

void CIntField::CopyValueFrom(const CField &other)
{
    if (auto *o = dynamic_cast<const CIntField *>(&other))
        value = o->value;
}

bool CIntField::ValueEquals(const CField &other) const
{
    auto *o = fieldOfKind(*this, other);
    return o && o->value == value;
}

void CIntField::SerializeValue(MyDataStream &ar)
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
