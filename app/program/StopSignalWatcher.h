#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QSocketNotifier;

// Turns the stop signals (SIGTERM, SIGINT, SIGHUP) into a call on the GUI thread. The handler
// only writes the signal's number to a socket pair, which a notifier of the event loop reads, so
// nothing unsafe runs inside the handler. One watcher at a time; the destructor puts the earlier
// handlers back.
//
// The call is made from the program's own event loop only: it may close the windows that the
// code running a loop inside it still uses. A stop that comes while such a loop runs (a question
// or dialog on screen, a menu open, a wait) closes the menus and cancels the dialogs on screen,
// one after the other, and those the asking code opens as it returns, and the call is made once
// the loops have ended.
class StopSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit StopSignalWatcher(std::function<void(int signal)> onStop, QObject *parent = nullptr);
    ~StopSignalWatcher() override;
    StopSignalWatcher(const StopSignalWatcher &) = delete;
    StopSignalWatcher &operator=(const StopSignalWatcher &) = delete;

    // False when the socket pair or a handler could not be set up: the signals then keep their
    // earlier handling.
    bool isInstalled() const { return m_installed; }

private:
    void readSignals();
    // Makes the call for the stop that waits, or, inside a nested loop, cancels the dialog on top
    // and looks again shortly.
    void takeWaitingStop();

    std::function<void(int)> m_onStop;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_retry;
    // The dialog last sent an Escape.
    QPointer<QDialog> m_escaped;
    int m_waiting = 0;
    bool m_installed = false;
    bool m_stopping = false;
};
