#pragma once
// The awards tab for QML: the daily-goal box (today's minutes against the goal, the ring's
// share, the streak as shown and the best one) and the eight award cards in list order, each
// with its icon, its text keys, whether it is unlocked and its icon in greyscale. All of it is
// read again whenever the core's achievements ask for a redraw.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"

namespace zv::host {

struct AwardCard {
    QString id, icon;
    bool unlocked = false;
};

// One card per achievement, always eight, in the order of the achievement list. Roles: awardId;
// icon (the emoji); titleKey (ach.<id>.name); descriptionKey (ach.<id>.desc); unlocked; greyIcon
// (the emoji in greyscale, an image address).
class AwardCardsModel : public ZV_ROW_MODEL(AwardCard) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the awards bridge")
public:
    explicit AwardCardsModel(QObject* parent);
    // Which ids are unlocked; only the cards whose state changed are announced.
    void setUnlocked(const std::vector<std::string>& ids);
};

class AwardsBridge final : public Bridge, public SingletonInstance<AwardsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Awards)
    QML_SINGLETON
    Q_PROPERTY(AwardCardsModel* cards READ cards CONSTANT)
    // Today's minutes as shown ("3.5", "10") and the goal (at least 1) as written after them.
    Q_PROPERTY(QString minutes READ minutes NOTIFY changed)
    Q_PROPERTY(QString goal READ goal NOTIFY changed)
    // The goal as a number, for the grammatical number of the unit after it.
    Q_PROPERTY(qreal goalValue READ goalValue NOTIFY changed)
    // The ring's closed share, 0 to 1.
    Q_PROPERTY(qreal ratio READ ratio NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(qint64 streakShown READ streakShown NOTIFY changed)
    Q_PROPERTY(qint64 streakBest READ streakBest NOTIFY changed)
    // The count line under the goal's title ("3.5 / 10 minutes"), as the core words it.
    Q_PROPERTY(QString goalCount READ goalCount NOTIFY changed)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit AwardsBridge(QObject* parent) : Bridge(parent), cards_(this) {}

    AwardCardsModel* cards() { return &cards_; }
    QString minutes() const { return minutes_; }
    QString goal() const { return goal_; }
    qreal goalValue() const { return goalValue_; }
    qreal ratio() const { return ratio_; }
    bool done() const { return done_; }
    qint64 streakShown() const { return streakShown_; }
    qint64 streakBest() const { return streakBest_; }
    QString goalCount() const { return goalCount_; }

Q_SIGNALS:
    void changed();

private:
    void attach(App& app) override;
    void sync() override;

    AwardCardsModel cards_;
    QString minutes_ = QStringLiteral("0");
    QString goal_ = QStringLiteral("10");
    qreal goalValue_ = 10;
    qreal ratio_ = 0;
    bool done_ = false;
    qint64 streakShown_ = 0;
    qint64 streakBest_ = 0;
    QString goalCount_;
};

}  // namespace zv::host
