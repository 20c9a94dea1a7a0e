#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

// A loopback port nobody listens on, for a test to hand on: to the program, which listens on the
// port it is given, or to a client that must find no server there. A port asked of the system
// (port 0) comes from the ephemeral range, which the system also gives other tests' listeners and
// outgoing connections between the probe and the port's use; a port below that range is handed
// out only here, and each test program starts looking at a place of its own.
inline quint16 unclaimedLoopbackPort()
{
    constexpr int first = 20000;
    constexpr int count = 12000; // ends below 32768, where Linux's ephemeral range starts
    const int start = int(QCoreApplication::applicationPid() % count);
    for (int step = 0; step < count; ++step) {
        const quint16 port = quint16(first + (start + step * 7) % count);
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}
