#include "ListRowMarks.h"

#include "CField.h"
#include "MyDataStream.h"

#include <vector>

bool ListRowMarks::anyTyped(const ForEachField &forEach)
{
    bool typed = false;
    forEach([&typed](CField &field) {
        typed = field.typedByPerson();
        return !typed;
    });
    return typed;
}

void ListRowMarks::write(const ForEachField &forEach, MyDataStream &ar)
{
    std::vector<quint32> typed;
    quint32 position = 0;
    forEach([&](CField &field) {
        if (field.typedByPerson())
            typed.push_back(position);
        ++position;
        return true;
    });
    ar << quint32(typed.size());
    for (const quint32 at : typed)
        ar << at;
}

void ListRowMarks::read(const ForEachField &forEach, MyDataStream &ar, Empty empty)
{
    quint32 count = 0;
    ar >> count;
    if (ar.ok() && count == 0 && empty == Empty::Written)
        return;
    // Each position takes four bytes: a count the record cannot hold is damaged before anything
    // is allocated.
    const qint64 remaining = ar.bytesRemaining();
    if (!ar.ok() || count == 0 || (remaining >= 0 && qint64(count) * 4 > remaining)) {
        ar.setStatus(MyDataStream::ReadCorruptData);
        return;
    }
    std::vector<quint32> typed(count);
    for (quint32 &at : typed)
        ar >> at;
    if (!ar.ok() || !markAt(typed, forEach))
        ar.setStatus(MyDataStream::ReadCorruptData);
}
