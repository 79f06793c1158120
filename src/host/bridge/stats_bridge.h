#pragma once
// The progress screen for QML: the filter and the shown tab, the four totals and the history rows
// as list models, and the chart's geometry in its 720 × 260 drawing space (SVG paths for the grid,
// the lines, the dots and the rings, and placed labels). Everything is replaced whole at
// each render of the core's statistics.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"
#include "progress/stats.h"

namespace zv::host {

// The four stat cards: best speed, total time, total characters, sessions. Roles: value (as
// shown); labelKey (progress.best …).
class StatTotalsModel : public ZV_ROW_MODEL(TotalCard) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the progress bridge")
public:
    explicit StatTotalsModel(QObject* parent);
    void show(const std::array<TotalCard, 4>& cards);
};

// The newest runs first. Roles: date; lang (the language code); langText (its name); modeText;
// wpm; acc (with its percent sign).
class HistoryRowsModel : public ZV_ROW_MODEL(HistoryRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the progress bridge")
public:
    explicit HistoryRowsModel(QObject* parent);
    void show(const std::vector<HistoryRow>& rows);
};

class StatsBridge final : public Bridge, public SingletonInstance<StatsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Stats)
    QML_SINGLETON
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(StatTotalsModel* totals READ totals CONSTANT)
    Q_PROPERTY(HistoryRowsModel* history READ history CONSTANT)
    Q_PROPERTY(bool historyEmpty READ historyEmpty NOTIFY rendered)
    Q_PROPERTY(qreal drawingWidth READ drawingWidth CONSTANT)
    Q_PROPERTY(qreal drawingHeight READ drawingHeight CONSTANT)
    Q_PROPERTY(bool chartEmpty READ chartEmpty NOTIFY rendered)
    // The grid lines and the day ticks, one path: both are chart-grid, 1 wide.
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY rendered)
    // One path per run of two days or more.
    Q_PROPERTY(QStringList accRuns READ accRuns NOTIFY rendered)
    Q_PROPERTY(QStringList speedRuns READ speedRuns NOTIFY rendered)
    // Circles, all of a kind in one path: accuracy dots (r 2.2), speed dots (r 2.8), rings (r 3.4).
    Q_PROPERTY(QString accDots READ accDots NOTIFY rendered)
    Q_PROPERTY(QString speedDots READ speedDots NOTIFY rendered)
    Q_PROPERTY(QString rings READ rings NOTIFY rendered)
    // {x, y (the baseline), text, ink: speed | accuracy | faint, align: right | left | centre}
    Q_PROPERTY(QVariantList labels READ labels NOTIFY rendered)
    // The chart in words, for a screen reader.
    Q_PROPERTY(QString chartWords READ chartWords NOTIFY rendered)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit StatsBridge(QObject* parent) : Bridge(parent), totals_(this), history_(this) {}

    QString filter() const { return filter_; }
    QString tab() const { return tab_; }
    StatTotalsModel* totals() { return &totals_; }
    HistoryRowsModel* history() { return &history_; }
    bool historyEmpty() const { return history_.rowCount() == 0; }
    qreal drawingWidth() const { return chart::WIDTH; }
    qreal drawingHeight() const { return chart::HEIGHT; }
    bool chartEmpty() const { return chartEmpty_; }
    QString gridPath() const { return gridPath_; }
    QStringList accRuns() const { return accRuns_; }
    QStringList speedRuns() const { return speedRuns_; }
    QString accDots() const { return accDots_; }
    QString speedDots() const { return speedDots_; }
    QString rings() const { return rings_; }
    QVariantList labels() const { return labels_; }
    QString chartWords() const { return chartWords_; }

    // A chip: "all" or a language code.
    Q_INVOKABLE void setFilter(const QString& filter);
    // A tab button: chart, heatmap, history or awards.
    Q_INVOKABLE void setTab(const QString& tab);

Q_SIGNALS:
    void filterChanged();
    void tabChanged();
    void rendered();

private:
    void attach(App& app) override;
    void show();
    void readState();

    QString filter_ = QStringLiteral("all");
    QString tab_ = QStringLiteral("chart");
    StatTotalsModel totals_;
    HistoryRowsModel history_;
    bool chartEmpty_ = true;
    QString gridPath_;
    QStringList accRuns_, speedRuns_;
    QString accDots_, speedDots_, rings_;
    QVariantList labels_;
    QString chartWords_;
};

}  // namespace zv::host
