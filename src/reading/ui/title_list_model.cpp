#include "reading/ui/title_list_model.h"

namespace qinghe::ui {

TitleListModel::TitleListModel(QString title, bool numbered, QObject* parent)
    : QAbstractTableModel(parent), title_(std::move(title)), numbered_(numbered) {}

int TitleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TitleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : text_column() + 1;
}

QVariant TitleListModel::data(const QModelIndex& index, int role) const {
    const Row* row = index.isValid() ? RowAt(index.row()) : nullptr;
    if (row == nullptr) return {};
    if (role == Qt::ToolTipRole && index.column() == text_column()) return row->text;
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return index.column() == text_column() ? row->text : QString::number(index.row() + 1);
}

QVariant TitleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return section == text_column() ? title_ : QStringLiteral("编号");
}

void TitleListModel::SetRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const TitleListModel::Row* TitleListModel::RowAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &rows_[static_cast<size_t>(row)];
}

}  // namespace qinghe::ui
