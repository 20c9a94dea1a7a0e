/*
 * Holds one listed download's values, set when it is constructed.
 */
#include "TDDDataEntry.h"

TDDDataEntry::TDDDataEntry(int id, const QString &sin, const QString &time, int taxyear)
    : m_id(id)
    , m_sin(sin)
    , m_time(time)
    , m_taxyear(taxyear)
{ }
