#include "host/bridge/finger_guide_bridge.h"

#include "host/items/keystroke_frame.h"
#include "host/core_host.h"

namespace zv::host {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

FingerGuideBridge::FingerGuideBridge(QObject* parent) : QObject(parent) {
    for (const GuideItem& item : guideDrawing()) {
        const char* kind = item.kind == GuideItem::Kind::palm     ? "palm"
                           : item.kind == GuideItem::Kind::crease ? "crease"
                                                                  : "finger";
        items_.push_back(QVariantMap{{"kind", QString::fromLatin1(kind)},
                                     {"group", qs(item.id)},
                                     {"path", qs(item.path)},
                                     {"zone", item.zone},
                                     {"tint", fingerTintAccentShare(item.zone)},
                                     {"hasDot", item.hasDot},
                                     {"dotX", item.dot.x},
                                     {"dotY", item.dot.y}});
    }
}

void FingerGuideBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        host_->app().fingers.changed.add([this] {
            KeystrokeFrame::instance().afterKeystroke(this, [this] { Q_EMIT litChanged(); });
        });
        Q_EMIT litChanged();
    });
}

QString FingerGuideBridge::lit() const { return host_ ? qs(host_->app().fingers.lit()) : QString(); }

}  // namespace zv::host
