#include "QServerSocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

// Sends the chunks to the listener one after the other and returns what came back once the
// listener closed the connection.
QByteArray sendToListener(quint16 port, const QList<QByteArray> &chunks)
{
    QTcpSocket client;
    QByteArray answer;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { answer += client.readAll(); });
    client.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(client.waitForConnected(5000));
    for (const QByteArray &chunk : chunks) {
        client.write(chunk);
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.bytesToWrite() == 0; }, 5000));
        QTest::qWait(20);
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 5000));
    return answer;
}

struct Received
{
    QList<QByteArray> requests;
};

void answerEachRequest(QServerSocket &listener, Received &received)
{
    QObject::connect(
        &listener, &QServerSocket::dataReceived, [&](QTcpSocket *socket, QByteArray data) {
            received.requests.append(data);
            socket->write("HTTP/1.0 200 OK\nContent-Length: 5\n\nhello");
            socket->flush();
        });
}

// accept4 in a process without a free file handle: the limit comes down to the highest handle
// in use and every free one below it is taken for the call alone. The failure is the system's own.
int acceptWithoutFreeHandle(int listenFd, int flags)
{
    rlimit saved {};
    if (getrlimit(RLIMIT_NOFILE, &saved) != 0)
        return -1;
    int highest = 0;
    for (const QString &entry :
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
        highest = qMax(highest, entry.toInt());
    rlimit low = saved;
    low.rlim_cur = rlim_t(highest) + 1;
    if (setrlimit(RLIMIT_NOFILE, &low) != 0)
        return -1;
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    const int accepted = ::accept4(listenFd, nullptr, nullptr, flags);
    const int error = errno;
    for (int fd : taken)
        ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(accepted, -1);
    EXPECT_EQ(error, EMFILE);
    errno = error;
    return accepted;
}

qint64 cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

TEST(QServerSocket, listens_on_the_loopback_address_only)
{
    QServerSocket listener(0);
    EXPECT_TRUE(listener.isListening());
    EXPECT_EQ(listener.serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

TEST(QServerSocket, delivers_the_whole_request_once_and_the_reply_reaches_the_browser)
{
    QServerSocket listener(0);
    Received received;
    answerEachRequest(listener, received);

    const QByteArray answer = sendToListener(
        listener.serverPort(), {"GET /taxdata?t=abcdef HTTP/1.1\r\nHost: 127.0.0.1\r\n", "\r\n"});
    EXPECT_EQ(answer, QByteArray("HTTP/1.0 200 OK\nContent-Length: 5\n\nhello"));
    ASSERT_EQ(received.requests.size(), 1);
    EXPECT_EQ(received.requests[0],
        QByteArray("GET /taxdata?t=abcdef HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));

    const QByteArray post("POST /x HTTP/1.1\r\ncontent-length: 10\r\n\r\n0123456789");
    sendToListener(listener.serverPort(), {post.left(45), post.mid(45)});
    ASSERT_EQ(received.requests.size(), 2);
    EXPECT_EQ(received.requests[1], post);
}

TEST(QServerSocket, answers_an_oversize_request_413_without_a_signal)
{
    QServerSocket listener(0);
    Received received;
    answerEachRequest(listener, received);

    const QList<QList<QByteArray>> oversize {
        {"POST /x HTTP/1.1\r\nContent-Length: 100000000\r\n\r\n", QByteArray(1000, 'x')},
        {"GET /", QByteArray(100 * 1024, 'a')}, // a header that never ends
        {"POST /x HTTP/1.1\r\nContent-Length: -5\r\n\r\n"},
        // A length near the largest number must not wrap into a small one.
        {"POST /x HTTP/1.1\r\nContent-Length: 9223372036854775800\r\n\r\n", "abc"},
    };
    for (const QList<QByteArray> &chunks : oversize) {
        const QByteArray answer = sendToListener(listener.serverPort(), chunks);
        EXPECT_TRUE(answer.startsWith("HTTP/1.0 413 Payload Too Large\n")) << answer.constData();
    }
    EXPECT_TRUE(received.requests.isEmpty());
}

TEST(QServerSocket, closes_a_connection_whose_request_never_ends)
{
    QServerSocket listener(0);
    listener.setReadTimeout(300);
    Received received;
    answerEachRequest(listener, received);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(
        sendToListener(listener.serverPort(), {"GET /taxdata?t=abcdef HTTP/1.1\r\n"}).isEmpty());
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(received.requests.isEmpty());
}

TEST(QServerSocket, throws_when_the_port_is_taken_and_stops_accepting_when_closed)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    EXPECT_THROW(QServerSocket(other.serverPort()), std::runtime_error);

    QServerSocket listener(0);
    const quint16 port = listener.serverPort();
    listener.close();
    EXPECT_FALSE(listener.isListening());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(2000));
}

TEST(QServerSocket, holds_at_most_its_cap_drops_silent_connections_and_still_answers)
{
    QServerSocket listener(0);
    listener.setMaxConnections(4);
    listener.setIdleTimeout(300);
    Received received;
    answerEachRequest(listener, received);
    int most = 0;
    QTimer watch;
    QObject::connect(
        &watch, &QTimer::timeout, [&] { most = qMax(most, listener.openConnections()); });
    watch.start(5);

    // Three times the cap of clients that connect and say nothing, then the browser's callback.
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, listener.serverPort());
        ASSERT_TRUE(silent.back()->waitForConnected(5000));
    }
    QElapsedTimer clock;
    clock.start();
    const QByteArray answer
        = sendToListener(listener.serverPort(), {"GET /taxdata?t=abcdef HTTP/1.1\r\n\r\n"});
    EXPECT_EQ(answer, QByteArray("HTTP/1.0 200 OK\nContent-Length: 5\n\nhello"));
    EXPECT_EQ(received.requests.size(), 1);
    // Three rounds of silent ones dropped after 300 ms each, not the 10 s of an unfinished one.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto &client : silent) {
                if (client->state() != QAbstractSocket::UnconnectedState)
                    return false;
            }
            return true;
        },
        5000));
    for (const auto &client : silent)
        EXPECT_TRUE(client->readAll().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.openConnections() == 0; }, 2000))
        << listener.openConnections();
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 4);
}

TEST(QServerSocket, a_failed_accept_rests_instead_of_spinning_and_accepting_comes_back)
{
    QServerSocket listener(0);
    listener.setAcceptRetryDelays(20, 100);
    Received received;
    answerEachRequest(listener, received);
    // No file handle left, as under a low "ulimit -n" with many connections, but only while the
    // listener accepts: a whole process without a free handle fails far from the listener.
    bool starved = true;
    QList<qint64> attempts;
    QElapsedTimer clock;
    clock.start();
    listener.setAcceptCall([&](int listenFd, int flags) {
        if (!starved)
            return ::accept4(listenFd, nullptr, nullptr, flags);
        attempts.append(clock.elapsed());
        return acceptWithoutFreeHandle(listenFd, flags);
    });
    QTcpSocket client;
    QByteArray answer;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { answer += client.readAll(); });
    client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("GET /taxdata?t=abcdef HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(client.waitForBytesWritten(5000));

    const qint64 before = cpuMilliseconds();
    QTest::qWait(600);
    const qint64 busy = cpuMilliseconds() - before;
    starved = false;
    const qint64 starvedFor = clock.elapsed();
    EXPECT_LT(busy, 300);
    EXPECT_TRUE(received.requests.isEmpty());
    // Each rest is twice the one before, up to the longest; a spinning accept would have been
    // tried thousands of times.
    ASSERT_GE(attempts.size(), 2);
    EXPECT_LE(attempts.size(), 4 + starvedFor / 100 + 1);
    for (int i = 1; i < attempts.size(); ++i) {
        SCOPED_TRACE(i);
        const qint64 rest = qMin<qint64>(20 << qMin(i - 1, 8), 100);
        // A timer may fire a little early.
        EXPECT_GE(attempts[i] - attempts[i - 1], rest * 9 / 10);
    }

    // With handles free again the waiting connection is taken and answered.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !answer.isEmpty() && client.state() == QAbstractSocket::UnconnectedState; },
        3000));
    EXPECT_EQ(answer, QByteArray("HTTP/1.0 200 OK\nContent-Length: 5\n\nhello"));
}
