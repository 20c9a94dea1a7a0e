#pragma once

#include "CField.h"

#include <QtGlobal>

#include <functional>
#include <vector>

class MyDataStream;

// The person's marks of a list of rows a record stores after its own fields (rows whose fields
// are not registered with the record): a uint32 count, then the rising uint32 positions of the
// typed fields among the rows' stored fields, row after row.
class ListRowMarks
{
public:
    // Calls visit with each stored field of the rows, in stored order, until it answers false.
    using Visit = std::function<bool(CField &)>;
    using ForEachField = std::function<void(const Visit &)>;

    // Whether a list with no mark is written. A record whose end tells whether the list follows
    // writes none; a block whose end nothing tells (one stored outside a record's length) always
    // writes its list, a count of 0 where nothing is typed.
    enum class Empty { Omitted, Written };

    static bool anyTyped(const ForEachField &forEach);
    static void write(const ForEachField &forEach, MyDataStream &ar);
    // Marks the fields the list names. A position twice, out of order or past the rows' fields
    // is a damaged list, and so is no mark where an empty list is omitted: the stream fails.
    static void read(const ForEachField &forEach, MyDataStream &ar, Empty empty = Empty::Omitted);
    // Marks the fields at the places given, which must rise, each among the fields forEach
    // visits (a callable as ForEachField); false, with some marks perhaps set, where they do not.
    // Inline: a record's own marks are read through it on every open.
    template <class ForEach>
    static bool markAt(const std::vector<quint32> &rising, ForEach &&forEach)
    {
        if (rising.empty())
            return false;
        for (size_t i = 1; i < rising.size(); ++i) {
            if (rising[i - 1] >= rising[i])
                return false;
        }
        // Walked as far as the last mark.
        quint32 position = 0;
        size_t next = 0;
        forEach([&](CField &field) {
            if (rising[next] == position) {
                field.setTypedByPerson(true);
                ++next;
            }
            ++position;
            return next < rising.size();
        });
        return next == rising.size();
    }
};
