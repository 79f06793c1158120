#pragma once
// Adaptive practice for QML: the letter strip above an adaptive run (a chip per included letter,
// the next letter locked, the "auto" and "real words" controls) and the starts from the home and
// lessons screens. The core decides every colour share, name and text.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"
#include "progress/adaptive_runs.h"

namespace zv::host {

// The included letters in order. Roles: letter; fraction (0 … 1, from the error colour to the
// success colour); focusLetter; timed; speedText ("34 WPM", or not timed yet); name (the accessible
// name: letter, speed, focus). The same letters again change their rows in place, so a chip
// keeps the keyboard focus across a redraw.
class AdaptiveChipsModel : public ZV_ROW_MODEL(LetterChip) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the adaptive bridge")
public:
    explicit AdaptiveChipsModel(QObject* parent);
    void show(std::vector<LetterChip> chips);
};

class AdaptiveBridge final : public Bridge, public SingletonInstance<AdaptiveBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Adaptive)
    QML_SINGLETON
    Q_PROPERTY(AdaptiveChipsModel* chips READ chips CONSTANT)
    // The letter that opens next and its accessible name; empty once every letter is open.
    Q_PROPERTY(QString nextLetter READ nextLetter NOTIFY changed)
    Q_PROPERTY(QString nextName READ nextName NOTIFY changed)
    // A chip holds the focus; "auto" gives it back to the slowest letter.
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    Q_PROPERTY(bool realWords READ realWords NOTIFY changed)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit AdaptiveBridge(QObject* parent) : Bridge(parent), chips_(this) {}

    AdaptiveChipsModel* chips() { return &chips_; }
    QString nextLetter() const { return nextLetter_; }
    QString nextName() const { return nextName_; }
    bool pinned() const { return pinned_; }
    bool realWords() const { return realWords_; }

    // Starts an adaptive run in the interface language and shows home.
    Q_INVOKABLE void start();
    // Chip `index` becomes the focus of the next runs.
    Q_INVOKABLE void pin(int index);
    Q_INVOKABLE void autoFocus();
    Q_INVOKABLE void setRealWords(bool on);

Q_SIGNALS:
    void changed();

private:
    void attach(App& app) override;
    void sync() override;

    AdaptiveChipsModel chips_;
    QString nextLetter_;
    QString nextName_;
    bool pinned_ = false;
    bool realWords_ = false;
};

}  // namespace zv::host
