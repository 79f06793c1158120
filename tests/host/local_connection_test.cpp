/*
 * Runs a LocalConnection over one end of a socketpair, and askLocalSocket() against a listener in
 * a temporary folder, with the test playing the peer through raw descriptors. A connection test
 * builds its EventLoop first, then the Pair, then the connection, and turns events until a
 * condition holds or a time limit passes. askLocalSocket() blocks its caller, so an answering peer
 * has to serve from a thread of its own.
 */
#include "host/local_connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace zv::host {
namespace {

// Each test has its own application; the event loop is turned by hand until a condition holds.
struct EventLoop {
    // QCoreApplication keeps references to argc and argv, so they are declared ahead of app: built
    // before it and destroyed after it.
    int argc = 1;
    char name[22] = "local_connection_test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};

    static bool turnUntil(const std::function<bool()>& done, int ms = 5000) {
        const QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents();
        // Asked once more after the loop, so a condition that came true just as the time ran out
        // still counts.
        return done();
    }
};

// A connected pair: the connection under test and the raw descriptor of its peer.
struct Pair {
    int ours = -1, peer = -1;
    Pair() {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        ours = fds[0];
        peer = fds[1];
    }
    // Closes the peer's end alone; ours goes to the connection under test. A test that closes the
    // peer itself sets it to -1, or this would close a descriptor number that may be in use again.
    ~Pair() {
        if (peer >= 0) ::close(peer);
    }
    void send(const char* text) const {
        ASSERT_EQ(::write(peer, text, std::strlen(text)), static_cast<ssize_t>(std::strlen(text)));
    }
};

TEST(LocalConnection, HandsOverWholeLinesHoweverTheyArriveAndWhatIsLeftWhenThePeerCloses) {
    EventLoop loop;
    Pair pair;
    LocalConnection connection(pair.ours);
    QList<QByteArray> lines;
    bool closed = false;
    QObject::connect(&connection, &LocalConnection::readyRead, [&] {
        while (connection.canReadLine()) lines.append(connection.readLine());
    });
    QObject::connect(&connection, &LocalConnection::disconnected, [&] { closed = true; });

    pair.send("{\"cmd\":");
    ASSERT_TRUE(loop.turnUntil([&] { return connection.bytesAvailable() > 0; }));
    EXPECT_TRUE(lines.isEmpty()) << "half a line is not a line";
    // Ends the first line, brings a whole second one and three bytes of a third: two lines are
    // handed over and "thi" stays buffered.
    pair.send("\"state\"}\nsecond\nthi");
    ASSERT_TRUE(loop.turnUntil([&] { return lines.size() == 2; }));
    EXPECT_EQ(lines, (QList<QByteArray>{"{\"cmd\":\"state\"}\n", "second\n"}));

    ::close(pair.peer);
    pair.peer = -1;
    ASSERT_TRUE(loop.turnUntil([&] { return closed; }));
    EXPECT_EQ(connection.readLine(), "thi") << "the unended rest stays readable";
    EXPECT_EQ(connection.write("late\n", 5), -1);
}

TEST(LocalConnection, QueuesWhatThePeerIsSlowToTakeAndSendsItAllBeforeClosing) {
    EventLoop loop;
    Pair pair;
    LocalConnection connection(pair.ours);
    bool closed = false;
    QObject::connect(&connection, &LocalConnection::disconnected, [&] { closed = true; });

    // Far more than a socket buffer holds: the rest waits in the connection, not in a blocked call.
    const QByteArray answer(8 << 20, 'x');
    connection.write(answer);
    connection.write("\n", 1);
    EXPECT_GT(connection.bytesToWrite(), 0);
    connection.disconnectFromServer();
    EXPECT_FALSE(closed) << "closing waits for the unsent part";

    // Filled by the reader thread and looked at here after join(), so it needs no lock; ended is
    // polled while the thread runs and is therefore atomic.
    QByteArray received;
    std::atomic<bool> ended = false;
    // Started after the checks above: with nobody reading, the 8 MiB cannot all leave, so
    // bytesToWrite() is surely above zero there.
    std::thread reader([&] {
        char buffer[1 << 16];
        for (ssize_t n; (n = ::read(pair.peer, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ended = true;
    });
    const bool done = loop.turnUntil([&] { return closed && ended; }, 20000);
    // On a timeout the reader may still be blocked in read(); the shutdown wakes it, so that
    // join() returns and the test can fail instead of hanging.
    if (!done) ::shutdown(pair.peer, SHUT_RDWR);
    reader.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(received.size(), answer.size() + 1);
    EXPECT_TRUE(received.endsWith("x\n"));
    EXPECT_EQ(connection.bytesToWrite(), 0);
}

TEST(LocalConnection, APeerThatWentAwayEndsTheConnectionNotTheProgram) {
    EventLoop loop;
    Pair pair;
    LocalConnection connection(pair.ours);
    bool closed = false;
    QObject::connect(&connection, &LocalConnection::disconnected, [&] { closed = true; });
    ::close(pair.peer);
    pair.peer = -1;
    // Without MSG_NOSIGNAL this write would raise SIGPIPE and end the test process.
    for (int i = 0; i < 4 && !closed; ++i) connection.write(QByteArray(1 << 16, 'y'));
    EXPECT_TRUE(loop.turnUntil([&] { return closed; }));
}

// A raw listener on its own thread, for the blocking client.
struct Listener {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("s"));
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread thread;

    // Binds and listens before returning, so a client may connect at once. With a null serve no
    // thread is started and nothing is accepted.
    explicit Listener(std::function<void(int client)> serve) {
        const std::optional<sockaddr_un> addr = localAddress(path);
        if (!addr) {
            ADD_FAILURE() << "no socket address for " << path.toStdString();
            return;
        }
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
        EXPECT_EQ(::listen(fd, 4), 0);
        if (serve)
            thread = std::thread([this, serve] {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0) return;
                serve(client);
                ::close(client);
            });
    }
    // The shutdown wakes a thread still blocked in accept(), which then returns without serving.
    // The descriptor is closed after the join, so the thread cannot use a closed one.
    ~Listener() {
        ::shutdown(fd, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        ::close(fd);
    }
};

TEST(AskLocalSocket, GetsTheAnswersFirstLineOrNothingByTheDeadline) {
    {
        // The answer comes in pieces, with a second line after it.
        Listener listener([](int client) {
            // "show\n" is five bytes; the zeroed last byte is held back from read(), so strcmp
            // finds an end.
            char buffer[16] = {};
            if (::read(client, buffer, sizeof buffer - 1) != 5 ||
                std::strcmp(buffer, "show\n") != 0)
                return;
            ::write(client, "sho", 3);
            usleep(20000);
            ::write(client, "wn\nmore\n", 8);
        });
        EXPECT_EQ(askLocalSocket(listener.path, "show\n", QDeadlineTimer(5000)),
                  QByteArray("shown\n"));
    }
    {
        // Nobody listens at the path.
        QTemporaryDir dir;
        EXPECT_EQ(askLocalSocket(QDir(dir.path()).filePath(QStringLiteral("none")), "show\n",
                                 QDeadlineTimer(5000)),
                  std::nullopt);
    }
    {
        // A listener that never accepts (a copy that hangs): the connection is queued, no answer.
        Listener listener(nullptr);
        // Named, so that the check below can tell a full wait of 300 ms from giving up early.
        QDeadlineTimer deadline(300);
        EXPECT_EQ(askLocalSocket(listener.path, "show\n", deadline), std::nullopt);
        EXPECT_TRUE(deadline.hasExpired());
    }
    {
        // A peer that closes before ending its line.
        Listener listener([](int client) { ::write(client, "sho", 3); });
        EXPECT_EQ(askLocalSocket(listener.path, "show\n", QDeadlineTimer(5000)), std::nullopt);
    }
}

}  // namespace
}  // namespace zv::host
