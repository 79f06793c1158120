/*
 * Keeps the awards tab in step with the core's achievements. The cards are laid out once, all
 * locked; after each boot and each change the core reports, one pass copies the unlocked ids into
 * the card model and the goal box into the bridge's own fields. Changed cards are announced by the
 * model row by row, while the goal fields share a single signal.
 */
#include "host/bridge/awards_bridge.h"

#include <algorithm>

#include "host/core_host.h"
#include "host/images/emoji_image_provider.h"
#include "host/qt_text.h"
#include "progress/achievements.h"

namespace zv::host {
namespace {

const RowRole<AwardCard> AWARD_ROLES[] = {
    {"awardId", [](const AwardCard& c) { return c.id; }},
    {"icon", [](const AwardCard& c) { return c.icon; }},
    {"titleKey", [](const AwardCard& c) { return QStringLiteral("ach.%1.name").arg(c.id); }},
    {"descriptionKey", [](const AwardCard& c) { return QStringLiteral("ach.%1.desc").arg(c.id); }},
    {"unlocked", [](const AwardCard& c) { return c.unlocked; }},
    {"greyIcon", [](const AwardCard& c) { return EmojiImageProvider::greyAddress(c.icon); }},
};

}  // namespace

AwardCardsModel::AwardCardsModel(QObject* parent) : RowModel(parent, AWARD_ROLES) {
    // Row n is ACH[n] from here on; setUnlocked depends on that order when it looks up a card's id
    // by row number.
    for (const Achievement& a : ACH) rows_.push_back({qs(a.id), qs(a.icon)});
}

void AwardCardsModel::setUnlocked(const std::vector<std::string>& ids) {
    static const QList<int> unlockedRole{role("unlocked")};
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const bool now = std::find(ids.begin(), ids.end(), ACH[row].id) != ids.end();
        if (now == rows_[row].unlocked) continue;
        rows_[row].unlocked = now;
        // Names only the unlocked role, so views need not read the icon and text keys again.
        rowsChanged(static_cast<int>(row), static_cast<int>(row), unlockedRole);
    }
}

void AwardsBridge::attach(App& app) {
    app.achievements.changed.add([this] { sync(); });
}

// Also after a reset: a fresh App has every card locked again.
void AwardsBridge::sync() {
    const Achievements& achievements = app().achievements;
    cards_.setUnlocked(achievements.unlockedIds());
    const GoalBox box = achievements.goal();
    minutes_ = qs(box.figure);
    goal_ = qs(box.goalText);
    goalValue_ = box.goal;
    ratio_ = box.ratio;
    done_ = box.done;
    streakShown_ = box.streakShown;
    streakBest_ = box.streakBest;
    goalCount_ = QString::fromStdString(box.countLine);
    Q_EMIT changed();
}

}  // namespace zv::host
