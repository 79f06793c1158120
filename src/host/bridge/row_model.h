#pragma once
// A list model over a vector of rows, its roles given as a table of names and getters: role k of
// the table is Qt::UserRole + 1 + k. Subclasses fill the rows (a reset, or the row changes they
// announce themselves) and keep their Q_OBJECT class for the views' property types.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace zv::host {

template <typename Row>
struct RowRole {
    const char* name;
    std::function<QVariant(const Row&)> get;
};

template <typename Row>
class RowModel : public QAbstractListModel {
public:
    static constexpr int FIRST_ROLE = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Row* row = index.isValid() && index.column() == 0 ? rowAt(index.row()) : nullptr;
        const auto k = static_cast<std::size_t>(role - FIRST_ROLE);
        if (!row || role < FIRST_ROLE || k >= roles_.size()) return {};
        return roles_[k].get(*row);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (std::size_t k = 0; k < roles_.size(); ++k)
            names.insert(FIRST_ROLE + static_cast<int>(k), QByteArray(roles_[k].name));
        return names;
    }

    // The row, or null past the end.
    const Row* rowAt(int row) const {
        return row >= 0 && row < static_cast<int>(rows_.size())
                   ? &rows_[static_cast<std::size_t>(row)]
                   : nullptr;
    }

    // The role of that name, or -1.
    int role(std::string_view name) const {
        for (std::size_t k = 0; k < roles_.size(); ++k)
            if (name == roles_[k].name) return FIRST_ROLE + static_cast<int>(k);
        return -1;
    }

protected:
    // `roles` must outlive the model (a table at namespace scope).
    RowModel(QObject* parent, std::span<const RowRole<Row>> roles)
        : QAbstractListModel(parent), roles_(roles) {}

    // Every row replaced.
    void resetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    // Rows [first, last] changed in place, in `roles` (all of them when empty).
    void rowsChanged(int first, int last, const QList<int>& roles = {}) {
        Q_EMIT dataChanged(index(first), index(last), roles);
    }

    // Edited by the subclass in place, inside the begin/end calls its change needs.
    std::vector<Row> rows_;

private:
    std::span<const RowRole<Row>> roles_;
};

}  // namespace zv::host

// A model's base as its class head names it: moc and the QML type registrar see the Qt class
// (the template adds no properties, signals or methods), so that the model's QML type keeps
// QAbstractListModel as its prototype.
#ifdef Q_MOC_RUN
#define ZV_ROW_MODEL(Row) QAbstractListModel
#else
#define ZV_ROW_MODEL(Row) RowModel<Row>
#endif
