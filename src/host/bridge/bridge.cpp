/*
 * Ties a bridge to the host's two boot signals, looking up the App each time because an erase
 * replaces it.
 */
#include "host/bridge/bridge.h"

#include "host/core_host.h"

namespace zv::host {

void Bridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] { attach(host_->app()); });
    connect(host, &CoreHost::booted, this, [this] { sync(); });
}

App& Bridge::app() const {
    return host_->app();
}

}  // namespace zv::host
