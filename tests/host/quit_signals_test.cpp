#include "host/quit_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>

namespace zv::host {
namespace {

// A quit signal reaches the event loop as quitRequested, never acted on inside the handler;
// after it the default action is back, so a second signal would end a process whose save hangs.
TEST(QuitSignals, ASignalBecomesAQuitRequestOnTheEventLoop) {
    int argc = 1;
    char name[] = "quit_signals_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QuitSignals watcher;
        ASSERT_TRUE(watcher.watching());
        int asked = 0;
        QObject::connect(&watcher, &QuitSignals::quitRequested, [&](int n) { asked = n; });
        ASSERT_EQ(std::raise(number), 0) << "the process would have ended here";
        EXPECT_EQ(asked, 0) << "nothing runs inside the handler";
        const QDeadlineTimer deadline(5000);
        while (asked == 0 && !deadline.hasExpired()) QCoreApplication::processEvents();
        EXPECT_EQ(asked, number);
        struct sigaction now {};
        sigaction(number, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

}  // namespace
}  // namespace zv::host
