#pragma once

#include <QSharedMemory>
#include <QString>

class QObject;

// The single-instance guard: a small shared-memory segment that the running instance holds.
class RunGuard
{
public:
    // The segment key is the key followed by "_qlra" and the user's login name, so another user
    // of the machine can neither block nor be blocked by this user's instance.
    RunGuard(const QString &key, QObject *parent = nullptr);
    ~RunGuard();
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

    bool isAnotherRunning();
    // True when this guard now holds the segment.
    bool tryToRun();
    void release();

    const QString &sharedMemoryKey() const { return m_memKey; }

    // The login name that makes the key per user.
    static QString userName();

private:
    QString m_key;
    QString m_memKey;
    QSharedMemory m_sharedMem;
};
