#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

// Base of the worker threads: a cancel flag and a progress value, both safe to touch from the
// GUI thread while run() works. The end of a run is QThread's own finished() signal.
class MyWorkerThread : public QThread
{
    Q_OBJECT

public:
    explicit MyWorkerThread(QObject *parent = nullptr);
    // Cancels and waits: destroying a running QThread would abort the program. A subclass
    // whose run() uses its own members should cancel and wait in its own destructor.
    ~MyWorkerThread() override;

    // Asks run() to stop at its next check.
    void cancel();
    bool isCancelled() const;

    int progress() const;

    // True when text equals an entry of list, ignoring letter case unless caseSensitive.
    static bool checkStrInStrList(QString &text, QStringList &list, bool caseSensitive);

signals:
    void progressChanged(int value);

protected:
    // Stores the value and emits progressChanged (queued to receivers in other threads).
    void setProgress(int value);

    mutable QMutex m_mutex;

private:
    bool m_bCancelled = false;
    int m_nProgress = 0;
};
