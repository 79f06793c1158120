#include "host/bridge/awards_bridge.h"

#include <algorithm>

#include "host/images/emoji_image_provider.h"
#include "host/core_host.h"
#include "progress/achievements.h"

namespace zv::host {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

AwardCardsModel::AwardCardsModel(QObject* parent) : QAbstractListModel(parent), unlocked_(ACH.size(), false) {}

int AwardCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ACH.size());
}

QVariant AwardCardsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(ACH.size())) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const Achievement& a = ACH[row];
    const QString id = qs(a.id);
    switch (role) {
        case IdRole: return id;
        case IconRole: return qs(a.icon);
        case TitleKeyRole: return QStringLiteral("ach.%1.name").arg(id);
        case DescriptionKeyRole: return QStringLiteral("ach.%1.desc").arg(id);
        case UnlockedRole: return bool(unlocked_[row]);
        case GreyIconRole: return EmojiImageProvider::greyAddress(qs(a.icon));
        default: return {};
    }
}

QHash<int, QByteArray> AwardCardsModel::roleNames() const {
    return {{IdRole, "awardId"},          {IconRole, "icon"},         {TitleKeyRole, "titleKey"},
            {DescriptionKeyRole, "descriptionKey"}, {UnlockedRole, "unlocked"}, {GreyIconRole, "greyIcon"}};
}

void AwardCardsModel::setUnlocked(const std::vector<std::string>& ids) {
    for (std::size_t row = 0; row < ACH.size(); ++row) {
        const bool now = std::find(ids.begin(), ids.end(), ACH[row].id) != ids.end();
        if (now == unlocked_[row]) continue;
        unlocked_[row] = now;
        const QModelIndex at = index(static_cast<int>(row));
        Q_EMIT dataChanged(at, at, {UnlockedRole});
    }
}

void AwardsBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] { host_->app().achievements.changed.add([this] { sync(); }); });
    // Also after a reset: a fresh App has every card locked again.
    connect(host, &CoreHost::booted, this, [this] { sync(); });
}

void AwardsBridge::sync() {
    const Achievements& achievements = host_->app().achievements;
    cards_.setUnlocked(achievements.unlockedIds());
    const GoalBox box = achievements.goal();
    minutes_ = QString::fromStdString(box.figure);
    goal_ = QString::fromStdString(box.goalText);
    goalValue_ = box.goal;
    ratio_ = box.ratio;
    done_ = box.done;
    streakShown_ = box.streakShown;
    streakBest_ = box.streakBest;
    goalCount_ = QString::fromStdString(box.countLine);
    Q_EMIT changed();
}

}  // namespace zv::host
