#include "host/session_bus.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QtGlobal>
#include <algorithm>

namespace zv::host {
namespace {
constexpr char ADDRESS_VAR[] = "DBUS_SESSION_BUS_ADDRESS";
// A path that never exists (a file cannot hold a folder): connecting fails without a child.
constexpr char NO_BUS[] = "unix:path=/dev/null/no-session-bus";

bool isSocket(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}
}  // namespace

void pinSessionBus() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet(ADDRESS_VAR)) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray userBus = runtime + "/bus";
    // D-Bus addresses escape bytes outside a small set; a runtime folder of plain characters
    // needs none, anything else falls back to no bus rather than a wrong address.
    const bool plain =
        !runtime.isEmpty() && std::all_of(userBus.begin(), userBus.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '/' || c == '-' || c == '_' || c == '.';
        });
    qputenv(ADDRESS_VAR, plain && isSocket(userBus) ? "unix:path=" + userBus : QByteArray(NO_BUS));
#endif
}

}  // namespace zv::host
