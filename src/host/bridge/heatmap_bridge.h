#pragma once
// The heat-map tab for QML: the shown view (errors or speed) and its board, the lists of mix-ups
// and slowest pairs, and the two drills' buttons. The core's heat board decides all of it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/keyboard_bridge.h"
#include "host/bridge/row_model.h"
#include "progress/heatmap.h"

namespace zv::host {

// "Mixed up", most frequent first. Roles: expected, typed (one character each); countText
// ("12×"); lang (the language code); langText (its name); tip (the mix-up in words).
class MixupRowsModel : public ZV_ROW_MODEL(MixupRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the heat-map bridge")
public:
    explicit MixupRowsModel(QObject* parent);
    void show(std::vector<MixupRow> rows) { resetRows(std::move(rows)); }
};

// "Slowest pairs", slowest first. Roles: pair (two characters); timeText ("412 ms"); lang;
// langText; tip (how often timed, the speed).
class PairRowsModel : public ZV_ROW_MODEL(PairRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the heat-map bridge")
public:
    explicit PairRowsModel(QObject* parent);
    void show(std::vector<PairRow> rows) { resetRows(std::move(rows)); }
};

class HeatmapBridge final : public Bridge, public SingletonInstance<HeatmapBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Heatmap)
    QML_SINGLETON
    // "errors" or "speed".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The shown view's passive board, tinted, tagged and dimmed by the core.
    Q_PROPERTY(KeyListModel* board READ board CONSTANT)
    // The board's tagged keys in words, for a screen reader.
    Q_PROPERTY(QString boardWords READ boardWords NOTIFY changed)
    Q_PROPERTY(bool weakEnabled READ weakEnabled NOTIFY changed)
    Q_PROPERTY(MixupRowsModel* mixups READ mixups CONSTANT)
    Q_PROPERTY(PairRowsModel* pairs READ pairs CONSTANT)
    // The lists cover every language: each entry shows its language's chip.
    Q_PROPERTY(bool listsAll READ listsAll NOTIFY changed)
    Q_PROPERTY(bool pairsEnabled READ pairsEnabled NOTIFY changed)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit HeatmapBridge(QObject* parent)
        : Bridge(parent), board_(this), mixups_(this), pairs_(this) {}

    QString view() const { return view_; }
    bool empty() const { return empty_; }
    KeyListModel* board() { return &board_; }
    QString boardWords() const { return boardWords_; }
    bool weakEnabled() const { return weakEnabled_; }
    MixupRowsModel* mixups() { return &mixups_; }
    PairRowsModel* pairs() { return &pairs_; }
    bool listsAll() const { return listsAll_; }
    bool pairsEnabled() const { return pairsEnabled_; }

    // The view switch: "errors" or "speed"; anything else is ignored.
    Q_INVOKABLE void setView(const QString& view);
    Q_INVOKABLE void practiseWeak();
    Q_INVOKABLE void practisePairs();

Q_SIGNALS:
    void changed();

private:
    void attach(App& app) override;
    void sync() override;

    QString view_ = QStringLiteral("errors");
    bool empty_ = true;
    // A copy of the core's board, so the model never points into an App that is gone.
    std::vector<KeyView> keys_;
    KeyListModel board_;
    QString boardWords_;
    bool weakEnabled_ = false;
    MixupRowsModel mixups_;
    PairRowsModel pairs_;
    bool listsAll_ = true;
    bool pairsEnabled_ = false;
};

}  // namespace zv::host
