#pragma once
// The learner's own texts for QML: the stored entries as a list model, and the three actions of
// the form and the rows (save, practise, delete) handed to the core's CustomTexts. The rows are
// read again whenever the core reports a change, a language change included (chips and the
// no-key note are in the interface language).

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "host/bridge/singleton_instance.h"

namespace zv::host {

class CoreHost;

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

class CustomTextRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the own-texts bridge")
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LangRole,
        LangTextRole,
        LengthRole,
        UntypableRole,
        NoKeyTextRole,
        NoKeyTipRole,
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Takes the new rows, telling the views only what changed (one row gone, one added, rows
    // redrawn), so a list view keeps its place and builds no row again that it already has.
    void show(std::vector<CustomTextRow> rows);

private:
    std::vector<CustomTextRow> rows_;
};

class CustomTextsBridge final : public QObject, public SingletonInstance<CustomTextsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomTexts)
    QML_SINGLETON
    Q_PROPERTY(CustomTextRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit CustomTextsBridge(QObject* parent) : QObject(parent), rows_(this) {}
    void setHost(CoreHost* host);

    CustomTextRowsModel* rows() { return &rows_; }
    bool empty() const { return rows_.rowCount() == 0; }

    // True when the text was stored; the form empties its inputs only then.
    Q_INVOKABLE bool save(const QString& name, const QString& text);
    Q_INVOKABLE void practise(int index);
    Q_INVOKABLE void remove(int index);

Q_SIGNALS:
    void listChanged();

private:
    void refresh();

    CoreHost* host_ = nullptr;
    CustomTextRowsModel rows_;
};

}  // namespace zv::host
