/*
 * Registers each bridge as its class's QML instance, then hands the host to all in member order.
 */
#include "host/bridge/bridges.h"

namespace zv::host {

Bridges::Bridges() {
    forEach([](auto& bridge) { std::remove_reference_t<decltype(bridge)>::setInstance(&bridge); });
}

void Bridges::setHost(CoreHost& host) {
    forEach([&host](Bridge& bridge) { bridge.setHost(&host); });
}

}  // namespace zv::host
