#include "generation/ui/english_list_model.h"

#include <array>

#include "base/ui/qt_text.h"

namespace qinghe::ui {
namespace {

const std::array<QString, 4>& Titles() {
    static const std::array<QString, 4> kTitles = {
        QStringLiteral("编号"), QStringLiteral("英文名"), QStringLiteral("中文读音"),
        QStringLiteral("相关含义")};
    return kTitles;
}

}  // namespace

int EnglishListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EnglishListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Titles().size());
}

QVariant EnglishListModel::data(const QModelIndex& index, int role) const {
    const EnglishNameRow* row = index.isValid() ? Row(index.row()) : nullptr;
    if (row == nullptr || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    switch (index.column()) {
        case 0:
            return QString::number(row->number);
        case 1:
            return FromGbk(row->name);
        case 2:
            return FromGbk(row->chinese_reading);
        case 3:
            return FromGbk(row->meaning);
    }
    return {};
}

QVariant EnglishListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return Titles()[static_cast<size_t>(section)];
}

void EnglishListModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void EnglishListModel::Append(std::span<const EnglishNameRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
}

const EnglishNameRow* EnglishListModel::Row(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(row)];
}

}  // namespace qinghe::ui
