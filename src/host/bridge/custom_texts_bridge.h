#pragma once
// The learner's own texts for QML: the stored entries as a list model, and the three actions of
// the form and the rows (save, practise, delete) handed to the core's CustomTexts. The rows are
// read again whenever the core reports a change, a language change included (chips and the
// no-key note are in the interface language).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"

namespace zv::host {

// One shown row of the list, every text ready to draw.
struct CustomTextRow {
    QString name;
    QString lang;       // the stored language code
    QString langText;   // the chip: that language's name
    QString length;     // the character count, Western digits
    int untypable = 0;  // characters that no key of the layout types, even by an equivalent
    QString noKeyText;  // the short note beside the count, empty when untypable is 0
    QString noKeyTip;   // its tooltip and accessible name

    bool operator==(const CustomTextRow&) const = default;
};

// Roles: name, lang, langText, length, untypable, noKeyText, noKeyTip (the fields above).
class CustomTextRowsModel : public ZV_ROW_MODEL(CustomTextRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the own-texts bridge")
public:
    explicit CustomTextRowsModel(QObject* parent);
    // Takes the new rows, telling the views only what changed (one row gone, one added, rows
    // redrawn), so a list view keeps its place and builds no row again that it already has.
    void show(std::vector<CustomTextRow> rows);
};

class CustomTextsBridge final : public Bridge, public SingletonInstance<CustomTextsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomTexts)
    QML_SINGLETON
    Q_PROPERTY(CustomTextRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit CustomTextsBridge(QObject* parent) : Bridge(parent), rows_(this) {}

    CustomTextRowsModel* rows() { return &rows_; }
    bool empty() const { return rows_.rowCount() == 0; }

    // True when the text was stored; the form empties its inputs only then.
    Q_INVOKABLE bool save(const QString& name, const QString& text);
    Q_INVOKABLE void practise(int index);
    Q_INVOKABLE void remove(int index);

Q_SIGNALS:
    void listChanged();

private:
    void attach(App& app) override;
    // The stored list of a fresh App (at start, after an erase) in the booted interface language.
    void sync() override { refresh(); }
    void refresh();

    CustomTextRowsModel rows_;
};

}  // namespace zv::host
