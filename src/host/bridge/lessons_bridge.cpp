/*
 * Turns the core's rendered lessons screen into two nested list models: an outer one of stages,
 * whose rows each hand out an inner one of cards. After the host signals attach, a render leads to
 * LessonsBridge::show(), which copies direction and language, refreshes the models and then emits
 * rendered(). A card's start travels the other way, from QML to the core, with the language of the
 * latest render.
 */
#include "host/bridge/lessons_bridge.h"

#include "host/core_host.h"

namespace zv::host {
namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

int LessonCardModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is one of its own rows, which has no children.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant LessonCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(cards_.size())) return {};
    const LessonCard& card = cards_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case IdRole: return qs(card.id);
        case NumRole: return card.num;
        case KeysRole: return qs(card.keys);
        case StarsRole: return card.stars;
        case LockedRole: return card.locked;
        case TargetWpmRole: return card.targetWpm;
        case TargetAccRole: return card.targetAcc;
        default: return {};
    }
}

QHash<int, QByteArray> LessonCardModel::roleNames() const {
    return {{IdRole, "lessonId"}, {NumRole, "num"},         {KeysRole, "keys"},
            {StarsRole, "stars"},  {LockedRole, "locked"},  {TargetWpmRole, "targetWpm"},
            {TargetAccRole, "targetAcc"}};
}

void LessonCardModel::setCards(std::vector<LessonCard> cards) {
    // Rebuilt from scratch: every card is drawn anew from the stored ratings.
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

int LessonStageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

QVariant LessonStageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(sections_.size())) return {};
    const Section& s = sections_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case StageRole: return s.stage;
        case TitleKeyRole: return s.titleKey;
        case CountRole: return s.count;
        // The section keeps ownership; the view gets a plain pointer that lasts until show()
        // rebuilds the sections.
        case CardsRole: return QVariant::fromValue(static_cast<QObject*>(s.cards.get()));
        default: return {};
    }
}

QHash<int, QByteArray> LessonStageModel::roleNames() const {
    return {{StageRole, "stage"}, {TitleKeyRole, "titleKey"}, {CountRole, "count"}, {CardsRole, "cards"}};
}

void LessonStageModel::show(const LessonsScreen& screen) {
    // On a first render of six stages, 0 differs from 6 and the sections are built under a model
    // reset. The next render finds 6 and 6 and keeps them, so the card model pointers held by
    // views stay valid.
    if (sections_.size() != screen.stages.size()) {
        beginResetModel();
        sections_.clear();
        for (const StageSection& stage : screen.stages) {
            Section s{stage.stage, qs(stage.titleKey), qs(stage.count),
                      std::make_unique<LessonCardModel>(this)};
            s.cards->setCards(stage.cards);
            sections_.push_back(std::move(s));
        }
        endResetModel();
        return;
    }
    // The sections stay; their counts and cards are drawn anew.
    for (std::size_t k = 0; k < sections_.size(); ++k) {
        Section& s = sections_[k];
        s.stage = screen.stages[k].stage;
        s.titleKey = qs(screen.stages[k].titleKey);
        s.count = qs(screen.stages[k].count);
        s.cards->setCards(screen.stages[k].cards);
    }
    if (!sections_.empty()) {
        // CardsRole is left out because the pointers are unchanged; each card model announces its
        // new content by its own reset.
        Q_EMIT dataChanged(index(0), index(static_cast<int>(sections_.size()) - 1),
                           {StageRole, TitleKeyRole, CountRole});
    }
}

void LessonsBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        // Registered on attach rather than in setHost(), since the listener list is reached
        // through the host's app.
        host_->app().lessons.rendered.add([this] { show(); });
    });
}

void LessonsBridge::show() {
    const LessonsScreen& screen = host_->app().lessons.screen();
    rtl_ = screen.rtl;
    lang_ = QString::fromUtf8(langCode(screen.lang).data());
    stages_.show(screen);
    // Emitted last, so handlers find direction, language and stages from the same render.
    Q_EMIT rendered();
}

void LessonsBridge::start(const QString& id) {
    if (host_) host_->app().lessons.startLesson(lang_.toStdString(), id.toStdString());
}

}  // namespace zv::host
