// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// The start's warm-up connects to the session bus beside the main thread:
// on a desktop the connection takes about a millisecond of waiting that the
// splash would otherwise spend before it is shown. Tested with a bus that
// answers the start's probe but never the connection itself: the warm-up
// must come back while that connection is still waiting.
#include "buscheck.h"
#include "warmup.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A session bus that answers a bare "AUTH" (the start's probe, which only
// asks whether anyone is there) and nothing else: a real client's "AUTH
// EXTERNAL …" gets no word back, and its connection is held open until the
// bus hangs up after `HoldFor`. Were the connection made on the main
// thread, the warm-up would come back only then, with the connection
// closed; without the hang-up it would not come back at all.
class TStalledBus {
public:
    explicit TStalledBus(const QByteArray &path)
    {
        Listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        Listening = ::bind(Listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                    && ::listen(Listener, 8) == 0;
        if (Listening)
            Server = std::thread([this] { Serve(); });
    }

    ~TStalledBus()
    {
        Stop = true;
        ::shutdown(Listener, SHUT_RDWR);
        if (Server.joinable())
            Server.join();
        ::close(Listener);
        const std::lock_guard hold(Lock);
        for (const int client : Held)
            ::close(client);
    }

    bool IsListening() const { return Listening; }

    // Connections whose client asked to log in and still waits for the answer.
    int WaitingClients()
    {
        const std::lock_guard hold(Lock);
        int waiting = 0;
        for (const int client : Held) {
            pollfd state{client, POLLIN, 0};
            char byte = 0;
            // Closed by the client: readable, with nothing left to read.
            const bool closed = ::poll(&state, 1, 0) > 0
                                && ((state.revents & (POLLHUP | POLLERR)) != 0
                                    || ::recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0);
            if (!closed)
                ++waiting;
        }
        return waiting;
    }

private:
    static constexpr auto HoldFor = std::chrono::seconds(5);

    void Serve()
    {
        const auto hangUpAt = std::chrono::steady_clock::now() + HoldFor;
        while (!Stop) {
            pollfd incoming{Listener, POLLIN, 0};
            if (::poll(&incoming, 1, 100) <= 0) {
                if (std::chrono::steady_clock::now() > hangUpAt)
                    HangUp();
                continue;
            }
            const int client = ::accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            // The first line says which kind of client this is.
            QByteArray opening;
            char byte = 0;
            while (!opening.endsWith("\r\n") && opening.size() < 256 && ::recv(client, &byte, 1, 0) == 1)
                opening.append(byte);
            if (opening == QByteArray("\0AUTH\r\n", 7)) {
                const QByteArray answer("REJECTED EXTERNAL\r\n");
                ::send(client, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
                ::close(client);
                continue;
            }
            const std::lock_guard hold(Lock);
            Held.push_back(client);
        }
    }

    void HangUp()
    {
        const std::lock_guard hold(Lock);
        for (const int client : Held)
            ::shutdown(client, SHUT_RDWR);
    }

    int Listener = -1;
    bool Listening = false;
    std::atomic<bool> Stop{false};
    std::thread Server;
    std::mutex Lock;
    std::vector<int> Held;
};

} // namespace

class TestWarmUp : public QObject {
    Q_OBJECT

private slots:
    void busConnectsBesideTheMainThread();
};

void TestWarmUp::busConnectsBesideTheMainThread()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bus")));
    auto bus = std::make_unique<TStalledBus>(path);
    QVERIFY(bus->IsListening());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);

    // The probe is answered, so the start keeps the bus.
    SkipSilentSessionBus();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + path);

    WarmUpForFirstWindow();
    // Back already, and the connection it started is still waiting for the
    // bus: made on the main thread, it would have returned only once the
    // bus library had given up and closed it.
    QTRY_COMPARE_WITH_TIMEOUT(bus->WaitingClients(), 1, 10000);

    // Closing the bus ends the waiting connection, so that the pool's thread
    // finishes before the application object waits for it.
    bus.reset();
}

QTEST_MAIN(TestWarmUp)
#include "tst_warmup.moc"
