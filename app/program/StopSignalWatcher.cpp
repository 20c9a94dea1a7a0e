#include "StopSignalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof(kStopSignals) / sizeof(kStopSignals[0]));

// [0] written by the handler, [1] read by the notifier.
int s_pipe[2] = {-1, -1};
struct sigaction s_previous[kSignalCount];

void onStopSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a stop to handle.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = saved;
}

// How often a waiting stop looks again whether the nested loops have ended.
constexpr int kRetryMs = 20;

// The loop of QApplication::exec() is the first; none runs before it (tests, start-up).
bool insideNestedLoop()
{
    return QThread::currentThread()->loopLevel() > 1;
}

// The menu on top closes as a click outside it closes it. The dialog on top ends as a person
// cancels it, by its Escape key: a message box by its cancelling button (No where it has no
// Cancel), another dialog rejected. One that stays after its Escape is rejected. All are posted,
// so whatever the dialog does as it ends runs in its own loop rather than inside the watcher.
void endTopPopupOrDialog(QPointer<QDialog> &escaped)
{
    // A menu or list open over the window runs its own loop too, and would wait for a click.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        QMetaObject::invokeMethod(
            popup, [popup] { popup->close(); }, Qt::QueuedConnection);
        return;
    }
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (dialog == escaped) {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    escaped = dialog;
    QCoreApplication::postEvent(
        dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

} // namespace

StopSignalWatcher::StopSignalWatcher(std::function<void(int)> onStop, QObject *parent)
    : QObject(parent)
    , m_onStop(std::move(onStop))
{
    if (s_pipe[0] >= 0)
        return;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    s_pipe[0] = fds[0];
    s_pipe[1] = fds[1];
    m_notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignalWatcher::readSignals);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &StopSignalWatcher::takeWaitingStop);

    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on rather than fail.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (int i = 0; i < kSignalCount; ++i) {
        if (::sigaction(kStopSignals[i], &action, &s_previous[i]) != 0)
            m_installed = false;
    }
}

StopSignalWatcher::~StopSignalWatcher()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kStopSignals[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void StopSignalWatcher::readSignals()
{
    unsigned char bytes[16];
    int last = 0;
    for (;;) {
        const ssize_t got = ::read(s_pipe[1], bytes, sizeof(bytes));
        if (got <= 0)
            break;
        last = bytes[got - 1];
    }
    // A stop that comes while the first one still asks its questions is the same stop.
    if (last == 0 || m_stopping || !m_onStop)
        return;
    m_waiting = last;
    takeWaitingStop();
}

void StopSignalWatcher::takeWaitingStop()
{
    if (m_waiting == 0) {
        m_retry.stop();
        return;
    }
    if (insideNestedLoop()) {
        endTopPopupOrDialog(m_escaped);
        m_retry.start();
        return;
    }
    m_retry.stop();
    m_escaped.clear();
    const int signal = m_waiting;
    m_waiting = 0;
    m_stopping = true;
    m_onStop(signal);
    m_stopping = false;
}
