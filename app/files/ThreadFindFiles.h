#pragma once

#include "MyWorkerThread.h"

#include <QString>
#include <QStringList>

class QStandardItemModel;

// Walks folders for files of the given suffixes (any letter case) off the GUI thread. It touches
// neither the results nor the status text itself: each found path and status goes to the GUI
// thread through its queued signals. Hidden files, symbolic links and paths holding a control
// character are left out; a file reached through several folders is reported once.
class ThreadFindFiles : public MyWorkerThread
{
    Q_OBJECT

public:
    ThreadFindFiles(QObject *parent, QStandardItemModel *results, QString &status);
    ~ThreadFindFiles() override;

    void setFileSuffixForSearch(QStringList &folders, QStringList &suffixes);

signals:
    void pathFound(const QString &path);
    void statusChanged(const QString &status);

protected:
    void run() override;

private:
    QStringList m_folders;
    QStringList m_suffixes;
};
