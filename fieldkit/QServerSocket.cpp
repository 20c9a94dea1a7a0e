#include "QServerSocket.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

QServerSocket::QServerSocket(quint16 port, QObject *parent)
    : QObject(parent)
{
    const auto refuse = [port](int error) {
        return std::runtime_error("cannot listen on 127.0.0.1 port " + std::to_string(port) + ": "
            + std::strerror(error));
    };
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw refuse(errno);
    // A port left in TIME_WAIT by the last run is taken again; one that is listened on is not.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(fd, 50) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        const int error = errno;
        ::close(fd);
        throw refuse(error);
    }
    m_listenFd = fd;
    m_nPort = ntohs(address.sin_port);
    m_acceptNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_acceptNotifier, &QSocketNotifier::activated, this, &QServerSocket::acceptPending);
    m_acceptRetry = new QTimer(this);
    m_acceptRetry->setSingleShot(true);
    connect(m_acceptRetry, &QTimer::timeout, this, [this] {
        updateAccepting();
        acceptPending();
    });
}

QServerSocket::~QServerSocket()
{
    close();
}

void QServerSocket::close()
{
    if (m_listenFd < 0)
        return;
    m_acceptRetry->stop();
    delete m_acceptNotifier;
    m_acceptNotifier = nullptr;
    ::close(m_listenFd);
    m_listenFd = -1;
}

void QServerSocket::setMaxConnections(int count)
{
    m_nMaxConnections = qMax(1, count);
    updateAccepting();
}

void QServerSocket::setAcceptRetryDelays(int firstMilliseconds, int longestMilliseconds)
{
    m_nRetryFirstMs = qMax(1, firstMilliseconds);
    m_nRetryLongestMs = qMax(m_nRetryFirstMs, longestMilliseconds);
}

void QServerSocket::updateAccepting()
{
    if (m_acceptNotifier)
        m_acceptNotifier->setEnabled(
            m_nOpenConnections < m_nMaxConnections && !m_acceptRetry->isActive());
}

void QServerSocket::acceptPending()
{
    while (
        m_listenFd >= 0 && m_nOpenConnections < m_nMaxConnections && !m_acceptRetry->isActive()) {
        const int flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
        const int fd = m_accept ? m_accept(m_listenFd, flags)
                                : ::accept4(m_listenFd, nullptr, nullptr, flags);
        if (fd < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK)
                break;
            // The client gave up before it was accepted: the next one may be there.
            if (error == EINTR || error == ECONNABORTED || error == EPROTO)
                continue;
            // No handle or memory left: the connection stays waiting and the socket readable,
            // so accepting rests a while, longer each time, rather than spin.
            m_nRetryDelayMs = m_nRetryDelayMs == 0 ? m_nRetryFirstMs
                                                   : qMin(m_nRetryDelayMs * 2, m_nRetryLongestMs);
            m_acceptRetry->start(m_nRetryDelayMs);
            break;
        }
        m_nRetryDelayMs = 0;
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            ::close(fd);
            delete socket;
            continue;
        }
        serve(socket);
    }
    updateAccepting();
}

void QServerSocket::connectionClosed()
{
    --m_nOpenConnections;
    updateAccepting();
    // The ones that waited for a free place are taken now.
    if (m_nOpenConnections < m_nMaxConnections)
        QTimer::singleShot(0, this, &QServerSocket::acceptPending);
}

void QServerSocket::serve(QTcpSocket *socket)
{
    ++m_nOpenConnections;
    connect(socket, &QObject::destroyed, this, &QServerSocket::connectionClosed);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    // A client that never finishes its request does not hold the connection open, and one that
    // sends nothing at all gives its place up sooner.
    QTimer::singleShot(m_nReadTimeoutMs, socket, [socket] { socket->abort(); });
    QTimer::singleShot(m_nIdleTimeoutMs, socket, [socket, buffer] {
        if (buffer->isEmpty() && socket->bytesAvailable() == 0)
            socket->abort();
    });
    auto reading = std::make_shared<QMetaObject::Connection>();
    *reading = connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, reading] {
        buffer->append(socket->read(qint64(m_nMaxRequestSize) + 1 - buffer->size()));
        const int size = completeRequestSize(*buffer);
        if (size == 0)
            return;
        // The request is whole: what comes after it is not read, and the connection still
        // counts until it goes.
        disconnect(*reading);
        if (size < 0) {
            refuseTooLarge(socket);
            return;
        } else {
            buffer->truncate(size);
            const QPointer<QTcpSocket> guard(socket);
            emit dataReceived(socket, *buffer);
            if (!guard)
                return;
        }
        socket->disconnectFromHost();
    });
}

void QServerSocket::refuseTooLarge(QTcpSocket *socket)
{
    const QByteArray body = "Request too large";
    socket->write("HTTP/1.0 413 Payload Too Large\nContent-Type: text/plain\nContent-Length: "
        + QByteArray::number(body.size()) + "\n\n" + body);
    socket->flush();
    // Only the sending side is closed, and what the client still sends is read and dropped:
    // closing with unread bytes would reset the connection before the client reads the answer.
    // The read timeout ends a client that never stops.
    ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    socket->readAll();
}

int QServerSocket::completeRequestSize(const QByteArray &buffer) const
{
    if (buffer.size() > m_nMaxRequestSize)
        return -1;
    // Browsers end header lines with CR LF; a bare LF is accepted too.
    int headerEnd = buffer.indexOf("\r\n\r\n");
    int separator = 4;
    const int bareEnd = buffer.indexOf("\n\n");
    if (bareEnd >= 0 && (headerEnd < 0 || bareEnd < headerEnd)) {
        headerEnd = bareEnd;
        separator = 2;
    }
    if (headerEnd < 0)
        return 0;
    const int bodyStart = headerEnd + separator;

    qint64 contentLength = 0;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "content-length")
            continue;
        bool ok = false;
        contentLength = line.mid(colon + 1).trimmed().toLongLong(&ok);
        if (!ok || contentLength < 0)
            return -1;
    }
    // Compared with what is left rather than added first: a huge length must not wrap around.
    if (contentLength > qint64(m_nMaxRequestSize) - bodyStart)
        return -1;
    if (buffer.size() < bodyStart + contentLength)
        return 0;
    return bodyStart + int(contentLength);
}
