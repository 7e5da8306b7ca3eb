#include "records/ui/naming_record_model.h"

#include "base/ui/qt_text.h"
#include "generation/name_candidate.h"

namespace qinghe::ui {

int NamingRecordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NamingRecordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(NameCandidateColumnTitles().size());
}

QVariant NamingRecordModel::data(const QModelIndex& index, int role) const {
    const NamingRecord* row = index.isValid() ? Row(index.row()) : nullptr;
    if (row == nullptr) return {};
    if (role == kStoredNameRole) return FromGbk(row->name);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        QString text = FromGbk(ColumnText(*row, index.column()));
        // One line per row: the name's line break shows as the space that
        // also stands between surname and given name in the saved records,
        // so 欧阳 明 and 欧 阳明 stay told apart.
        if (index.column() == 1) text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return text;
    }
    if (role == Qt::TextAlignmentRole && index.column() != 1)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant NamingRecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto& titles = NameCandidateColumnTitles();
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(titles.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return FromGbk(titles[static_cast<size_t>(section)]);
    return {};
}

const NamingRecord* NamingRecordModel::Row(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(row)];
}

bool NamingRecordModel::Change(const std::function<bool(std::vector<NamingRecord>&)>& change) {
    // The change works on a copy, so that a view keeps its selection when
    // nothing changed; the lists are short (a parent's shortlist), so the
    // copy and the reset cost nothing.
    std::vector<NamingRecord> edited = rows_;
    if (!change(edited)) return false;
    beginResetModel();
    rows_ = std::move(edited);
    endResetModel();
    Q_EMIT rowsEdited();
    return true;
}

void NamingRecordModel::Replace(std::vector<NamingRecord> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

}  // namespace qinghe::ui
