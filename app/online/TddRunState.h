#pragma once

#include "CString.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What one download run shares between its progress dialog, the web-service client, the
// listener and the workers. Held by shared pointer, so a worker that outlives the dialog still
// reaches live memory; once ended, posts are dropped and nothing more is stored.
class TddRunState
{
public:
    TddRunState(short kind, const std::vector<std::string> &sins);

    short kind() const { return m_kind; }
    // A random value of this run alone, in the address the sign-in page returns the browser to,
    // so a callback that does not carry it came from somewhere else.
    const QByteArray &callbackKey() const { return m_callbackKey; }
    // The path of that address: the kind's path followed by the run's value.
    QByteArray callbackPath() const;
    const std::vector<std::string> &sins() const { return m_sins; }

    // Told of each code taken and its status text (empty when the text stays), on the posting
    // thread and under the run's lock, so it must only queue work elsewhere.
    using Observer = std::function<void(int code, const QString &text)>;
    void setObserver(Observer observer);

    // Stores the code and its status text and tells the observer. Nothing replaces 99 or a
    // failure code, and nothing is taken once the run has ended.
    void post(int code, int detail);
    int progress() const { return m_progress.load(std::memory_order_acquire); }
    // The GUI's step from 99 to 100.
    void markShown(int code) { m_progress.store(code, std::memory_order_release); }
    QString statusText() const;
    void setStatusText(const QString &text);

    // Ends the run: later posts are dropped, the observer is forgotten, and the workers store
    // nothing more. Once it returns, no observer call is running or will start.
    void end();
    bool ended() const { return m_ended.load(std::memory_order_acquire); }

    void setRecords(int records) { m_records.store(records, std::memory_order_release); }
    int records() const { return m_records.load(std::memory_order_acquire); }
    void setMessage(const std::string &sin, const CString &message);
    std::map<std::string, CString> messages() const;

    // The status text of a progress code; empty when the code keeps the last text.
    static QString textForCode(int code, int detail);

private:
    const short m_kind;
    const std::vector<std::string> m_sins;
    const QByteArray m_callbackKey;
    std::atomic<int> m_progress {0};
    std::atomic<bool> m_ended {false};
    std::atomic<int> m_records {0};
    mutable QMutex m_mutex;
    QString m_statusText;
    std::map<std::string, CString> m_messages;
    Observer m_observer;
};
