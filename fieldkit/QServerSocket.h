#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <functional>

class QSocketNotifier;
class QTcpSocket;
class QTimer;

// A small HTTP listener for callbacks from the browser of this computer. It listens on
// 127.0.0.1 only, since a callback carries a sign-in token. Each connection delivers one
// request: the header up to its blank line and a body of Content-Length bytes.
class QServerSocket : public QObject
{
    Q_OBJECT

public:
    // Throws std::runtime_error when the port cannot be listened on. Port 0 takes a free port.
    explicit QServerSocket(quint16 port, QObject *parent = nullptr);
    ~QServerSocket() override;

    // Stops accepting connections.
    void close();
    bool isListening() const { return m_listenFd >= 0; }
    quint16 serverPort() const { return m_nPort; }
    QHostAddress serverAddress() const { return QHostAddress(QHostAddress::LocalHost); }

    // A request larger than this (header and body) is answered 413 by the listener itself,
    // without a signal.
    void setMaxRequestSize(int bytes) { m_nMaxRequestSize = bytes; }
    int maxRequestSize() const { return m_nMaxRequestSize; }

    // A connection that has not sent its whole request within this time is closed unanswered.
    void setReadTimeout(int milliseconds) { m_nReadTimeoutMs = milliseconds; }
    int readTimeout() const { return m_nReadTimeoutMs; }

    // A connection that has sent nothing at all within this time is closed unanswered.
    void setIdleTimeout(int milliseconds) { m_nIdleTimeoutMs = milliseconds; }
    int idleTimeout() const { return m_nIdleTimeoutMs; }

    // At most this many connections are open at a time; further ones wait to be accepted until
    // one closes.
    void setMaxConnections(int count);
    int maxConnections() const { return m_nMaxConnections; }
    int openConnections() const { return m_nOpenConnections; }

    // After a failed accept (no file handle left, say) accepting waits this long, doubling up to
    // the longest, rather than being tried again at once.
    void setAcceptRetryDelays(int firstMilliseconds, int longestMilliseconds);

    // How a connection is taken from the listening socket: accept4(listenFd, nullptr, nullptr,
    // flags) unless set, with errno set on failure as accept4 sets it. A test makes the accept
    // alone run out of file handles, where the whole process would otherwise starve.
    using AcceptCall = std::function<int(int listenFd, int flags)>;
    void setAcceptCall(AcceptCall accept) { m_accept = std::move(accept); }

    // The size of the complete request in buffer, 0 while incomplete, -1 when refused.
    int completeRequestSize(const QByteArray &buffer) const;

signals:
    // The complete request of one connection. The receiver writes its reply to the socket;
    // the listener closes the connection once the receiver returns and owns the socket.
    void dataReceived(QTcpSocket *socket, QByteArray data);

private:
    void acceptPending();
    void serve(QTcpSocket *socket);
    void connectionClosed();
    // Accepts while below the cap and not waiting after a failed accept.
    void updateAccepting();
    void refuseTooLarge(QTcpSocket *socket);

    // The listening socket is the listener's own, so that a failed accept can wait instead of
    // being tried again at once while the socket stays readable.
    int m_listenFd = -1;
    quint16 m_nPort = 0;
    QSocketNotifier *m_acceptNotifier = nullptr;
    QTimer *m_acceptRetry = nullptr;
    AcceptCall m_accept;
    int m_nMaxRequestSize = 64 * 1024;
    int m_nReadTimeoutMs = 10000;
    int m_nIdleTimeoutMs = 2000;
    int m_nMaxConnections = 32;
    int m_nOpenConnections = 0;
    int m_nRetryFirstMs = 50;
    int m_nRetryLongestMs = 1000;
    int m_nRetryDelayMs = 0;
};
