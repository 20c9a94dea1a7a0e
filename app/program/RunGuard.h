#pragma once

#include <QLockFile>
#include <QString>

// The single-instance guard: a lock file in a folder of the user's own, so no other account can
// take or block it. A lock left by a run that died is taken over.
class RunGuard
{
public:
    // The lock file is folder/<key>.lock, the key reduced to letters, digits, '-' and '_'.
    RunGuard(const QString &key, const QString &folder);
    ~RunGuard();
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

    bool isAnotherRunning();
    // True when this guard now holds the lock.
    bool tryToRun();
    void release();

    const QString &lockFilePath() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
};
