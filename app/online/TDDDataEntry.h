#pragma once

#include <QString>

// One stored download as the entries table lists it.
class TDDDataEntry
{
public:
    TDDDataEntry(int id, const QString &sin, const QString &time, int taxyear);

    int getId() const { return m_id; }
    const QString &getName() const { return m_sin; }
    const QString &getTime() const { return m_time; }
    int getTaxyear() const { return m_taxyear; }

private:
    int m_id;
    QString m_sin;
    QString m_time;
    int m_taxyear;
};
