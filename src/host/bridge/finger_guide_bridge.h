#pragma once
// The finger guide for QML: its path data, handed out once, and the lit finger as a property.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "host/bridge/bridge.h"
#include "keyboard/finger_guide.h"

namespace zv::host {

class FingerGuideBridge final : public Bridge, public SingletonInstance<FingerGuideBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FingerGuide)
    QML_SINGLETON
    // The drawing in order: {kind: "palm" | "crease" | "finger", group, path, zone, tint,
    // hasDot, dotX, dotY}; tint is accent's share of the dot's accent / accent-2 mix.
    Q_PROPERTY(QVariantList items READ items CONSTANT)
    Q_PROPERTY(QString lit READ lit NOTIFY litChanged)
    Q_PROPERTY(qreal drawingWidth READ drawingWidth CONSTANT)
    Q_PROPERTY(qreal drawingHeight READ drawingHeight CONSTANT)
    Q_PROPERTY(qreal dotRadius READ dotRadius CONSTANT)

public:
    explicit FingerGuideBridge(QObject* parent);

    QVariantList items() const { return items_; }
    QString lit() const;
    qreal drawingWidth() const { return GUIDE_WIDTH; }
    qreal drawingHeight() const { return GUIDE_HEIGHT; }
    qreal dotRadius() const { return DOT_R; }

Q_SIGNALS:
    void litChanged();

private:
    void attach(App& app) override;

    QVariantList items_;
};

}  // namespace zv::host
