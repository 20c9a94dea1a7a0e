#pragma once

#include <QString>

// One row of the recent return files: the database row id, the display name, the last open time
// as stored and the file's path.
class ReturnFileEntry
{
public:
    ReturnFileEntry(int id, const QString &name, const QString &time, const QString &filepath);

    int getId() const { return m_id; }
    const QString &getName() const { return m_name; }
    const QString &getTime() const { return m_time; }
    const QString &getFilepath() const { return m_filepath; }

private:
    int m_id;
    QString m_name;
    QString m_time;
    QString m_filepath;
};
