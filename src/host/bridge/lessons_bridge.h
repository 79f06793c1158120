#pragma once
// The lessons screen for QML: six stage sections, each with its title key, its star count and a
// list model of its lesson cards. The core renders the screen's content; a render refreshes the
// sections in place and rebuilds every card list.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "content/lesson_runs.h"
#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"

namespace zv::host {

// The cards of one stage, in curriculum order. Roles: lessonId; num (position within the stage,
// for lessons.lesson); keys (the new keys joined by spaces, or the stage's symbol); stars (stored
// best rating, 0 to 3); locked; targetWpm; targetAcc.
class LessonCardModel : public ZV_ROW_MODEL(LessonCard) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lessons bridge")
public:
    explicit LessonCardModel(QObject* parent);
    void setCards(std::vector<LessonCard> cards);
};

struct StageRow {
    int stage;
    QString titleKey, count;
    std::unique_ptr<LessonCardModel> cards;
};

// Roles: stage; titleKey (lessons.stage1 … lessons.stage6); count ("★ 7/15"); cards (a
// LessonCardModel).
class LessonStageModel : public ZV_ROW_MODEL(StageRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lessons bridge")
public:
    explicit LessonStageModel(QObject* parent);
    void show(const LessonsScreen& screen);
};

class LessonsBridge final : public Bridge, public SingletonInstance<LessonsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lessons)
    QML_SINGLETON
    Q_PROPERTY(LessonStageModel* stages READ stages CONSTANT)
    // The writing direction of the shown language: the new keys are laid out in it.
    Q_PROPERTY(bool rtl READ rtl NOTIFY rendered)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit LessonsBridge(QObject* parent) : Bridge(parent), stages_(this) {}

    LessonStageModel* stages() { return &stages_; }
    bool rtl() const { return rtl_; }

    // An open card: starts its lesson in the shown language; a locked one does nothing.
    Q_INVOKABLE void start(const QString& id);

Q_SIGNALS:
    void rendered();

private:
    void attach(App& app) override;
    void show();

    LessonStageModel stages_;
    bool rtl_ = true;
    QString lang_ = QStringLiteral("ug");
};

}  // namespace zv::host
