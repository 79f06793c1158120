/*
 * Carries a caught signal from its handler to the event loop. The handler writes one byte to a
 * socket pair, the notifier wakes on it, and readSignal() restores the default actions and emits
 * quitRequested(). The pair belongs to the whole process, so a second object made while the first
 * is watching does nothing. Away from UNIX no signal is caught.
 */
#include "host/quit_signals.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif

namespace zv::host {

#ifdef Q_OS_UNIX
namespace {

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};  // [0] read by the interface thread, [1] written by the handler

// The signal may land between a failed call and the check of its errno, so the old value is put
// back.
void onQuitSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t sent = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] >= 0) return;  // one watcher per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) return;
    // A full pipe must never block the handler; a lost byte only repeats a quit already asked.
    ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    // Installed last, once the pair that the handler writes to exists.
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : QUIT_SIGNALS) ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // Without a notifier this object installed no handlers, and the pair may be another's.
    if (!notifier_) return;
    // The defaults return before the ends close, so no later signal writes to a closed descriptor.
    for (const int number : QUIT_SIGNALS) std::signal(number, SIG_DFL);
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::readSignal() {
    char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) != 1) return;
    for (const int number : QUIT_SIGNALS) std::signal(number, SIG_DFL);
    Q_EMIT quitRequested(static_cast<unsigned char>(byte));
}

#else

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::readSignal() {}

#endif

}  // namespace zv::host
