#pragma once
// The lessons screen for QML: six stage sections, each with its title key, its star count and a
// list model of its lesson cards. The core renders the screen's content; a render refreshes the
// sections in place and rebuilds every card list.

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "content/lesson_runs.h"
#include "host/bridge/singleton_instance.h"

namespace zv::host {

class CoreHost;

// The cards of one stage, in curriculum order.
class LessonCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lessons bridge")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NumRole,        // position within the stage, for lessons.lesson
        KeysRole,       // the new keys joined by spaces, or the stage's symbol
        StarsRole,      // stored best rating, 0 to 3
        LockedRole,
        TargetWpmRole,
        TargetAccRole,
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setCards(std::vector<LessonCard> cards);

private:
    std::vector<LessonCard> cards_;
};

class LessonStageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lessons bridge")
public:
    enum Role {
        StageRole = Qt::UserRole + 1,
        TitleKeyRole,   // lessons.stage1 … lessons.stage6
        CountRole,      // "★ 7/15"
        CardsRole,      // LessonCardModel*
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void show(const LessonsScreen& screen);

private:
    struct Section {
        int stage;
        QString titleKey, count;
        std::unique_ptr<LessonCardModel> cards;
    };
    std::vector<Section> sections_;
};

class LessonsBridge final : public QObject, public SingletonInstance<LessonsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lessons)
    QML_SINGLETON
    Q_PROPERTY(LessonStageModel* stages READ stages CONSTANT)
    // The writing direction of the shown language: the new keys are laid out in it.
    Q_PROPERTY(bool rtl READ rtl NOTIFY rendered)
    Q_PROPERTY(QString lang READ lang NOTIFY rendered)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit LessonsBridge(QObject* parent) : QObject(parent), stages_(this) {}
    void setHost(CoreHost* host);

    LessonStageModel* stages() { return &stages_; }
    bool rtl() const { return rtl_; }
    QString lang() const { return lang_; }

    // An open card: starts its lesson in the shown language; a locked one does nothing.
    Q_INVOKABLE void start(const QString& id);

Q_SIGNALS:
    void rendered();

private:
    void show();

    CoreHost* host_ = nullptr;
    LessonStageModel stages_;
    bool rtl_ = true;
    QString lang_ = QStringLiteral("ug");
};

}  // namespace zv::host
