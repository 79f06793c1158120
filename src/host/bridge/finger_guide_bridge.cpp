/*
 * Lays out the finger guide's drawing as a list of maps once, at construction, and afterwards
 * passes on a single changing thing, the lit finger. A change in the core's fingers becomes
 * litChanged, whose listeners read the finger anew from the App.
 */
#include "host/bridge/finger_guide_bridge.h"

#include "host/core_host.h"
#include "host/items/keystroke_frame.h"
#include "host/qt_text.h"

namespace zv::host {

FingerGuideBridge::FingerGuideBridge(QObject* parent) : Bridge(parent) {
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

void FingerGuideBridge::attach(App& app) {
    app.fingers.changed.add([this] {
        // The signal carries no value and lit() reads the App when asked, so a late signal still
        // shows the finger lit at that moment.
        KeystrokeFrame::instance().afterKeystroke(this, [this] { Q_EMIT litChanged(); });
    });
    // lit() is empty without a host, so a binding evaluated before this point has to read again.
    Q_EMIT litChanged();
}

QString FingerGuideBridge::lit() const {
    return host() ? qs(app().fingers.lit()) : QString();
}

}  // namespace zv::host
