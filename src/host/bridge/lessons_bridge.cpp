/*
 * Turns the core's rendered lessons screen into a list of stages, each holding a list model of its
 * own cards. Each render runs through LessonsBridge::show(), which notes the direction and
 * language and passes the screen to the stage model. That model keeps its sections as long as
 * their number stays the same, and refills the card models inside them.
 */
#include "host/bridge/lessons_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"

namespace zv::host {
namespace {

const RowRole<LessonCard> CARD_ROLES[] = {
    {"lessonId", [](const LessonCard& c) { return qs(c.id); }},
    {"num", [](const LessonCard& c) { return c.num; }},
    {"keys", [](const LessonCard& c) { return qs(c.keys); }},
    {"stars", [](const LessonCard& c) { return c.stars; }},
    {"locked", [](const LessonCard& c) { return c.locked; }},
    {"targetWpm", [](const LessonCard& c) { return c.targetWpm; }},
    {"targetAcc", [](const LessonCard& c) { return c.targetAcc; }},
};

// The cards go out as a plain QObject pointer; the row's unique_ptr keeps ownership, so the
// pointer is good only until the sections are rebuilt.
const RowRole<StageRow> STAGE_ROLES[] = {
    {"stage", [](const StageRow& s) { return s.stage; }},
    {"titleKey", [](const StageRow& s) { return s.titleKey; }},
    {"count", [](const StageRow& s) { return s.count; }},
    {"cards",
     [](const StageRow& s) { return QVariant::fromValue(static_cast<QObject*>(s.cards.get())); }},
};

}  // namespace

LessonCardModel::LessonCardModel(QObject* parent) : RowModel(parent, CARD_ROLES) {}

void LessonCardModel::setCards(std::vector<LessonCard> cards) {
    // Rebuilt from scratch: every card is drawn anew from the stored ratings.
    resetRows(std::move(cards));
}

LessonStageModel::LessonStageModel(QObject* parent) : RowModel(parent, STAGE_ROLES) {}

void LessonStageModel::show(const LessonsScreen& screen) {
    // Holds on the first render with stages, when there are no rows yet, and whenever the number
    // of stages changes. Only then are card models made or destroyed.
    if (rows_.size() != screen.stages.size()) {
        beginResetModel();
        rows_.clear();
        for (const StageSection& stage : screen.stages) {
            // The card model has both a parent and a unique_ptr. Clearing the rows deletes it
            // first, and a deleted QObject leaves its parent's list, so it isn't freed twice.
            StageRow s{stage.stage, qs(stage.titleKey), qs(stage.count),
                       std::make_unique<LessonCardModel>(this)};
            s.cards->setCards(stage.cards);
            rows_.push_back(std::move(s));
        }
        endResetModel();
        return;
    }
    // The sections stay; their counts and cards are drawn anew.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        StageRow& s = rows_[k];
        s.stage = screen.stages[k].stage;
        s.titleKey = qs(screen.stages[k].titleKey);
        s.count = qs(screen.stages[k].count);
        s.cards->setCards(screen.stages[k].cards);
    }
    // With no rows the last index would be -1. The cards role is left out below because its
    // pointer stays the same and each card model announces its own reset.
    if (!rows_.empty()) {
        rowsChanged(0, static_cast<int>(rows_.size()) - 1,
                    {role("stage"), role("titleKey"), role("count")});
    }
}

void LessonsBridge::attach(App& app) {
    app.lessons.rendered.add([this] { show(); });
}

void LessonsBridge::show() {
    const LessonsScreen& screen = app().lessons.screen();
    rtl_ = screen.rtl;
    // Kept for start(), which sends it along with the card's id, so a lesson starts in the
    // language last rendered.
    lang_ = qs(langCode(screen.lang));
    stages_.show(screen);
    Q_EMIT rendered();
}

void LessonsBridge::start(const QString& id) {
    if (host()) app().lessons.startLesson(lang_.toStdString(), id.toStdString());
}

}  // namespace zv::host
