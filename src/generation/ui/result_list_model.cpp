#include "generation/ui/result_list_model.h"

#include <algorithm>

#include "base/ui/qt_text.h"

namespace qinghe::ui {
namespace {

constexpr int kNameColumn = 1;
constexpr int kSoundColumn = 8;
constexpr int kSourceColumn = 9;

}  // namespace

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    // The eight columns of a row, then its sound (音律) and its source (出处).
    return parent.isValid() ? 0 : static_cast<int>(NameCandidateColumnTitles().size()) + 2;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    const NameCandidate* row = index.isValid() ? Candidate(index.row()) : nullptr;
    if (row == nullptr) return {};
    const int column = index.column();
    const bool sound = column == kSoundColumn, source = column == kSourceColumn;
    // The name shows its source as a tooltip too: the source column may
    // stand out of view in a narrow window.
    if (role == Qt::ToolTipRole && (sound || source || column == kNameColumn)) {
        if (sound) return FromGbk(SoundColumnText(row->sound));
        if (row->quality.source.empty()) return {};
        return FromGbk(row->quality.source);
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (sound) return FromGbk(SoundColumnText(row->sound));
        if (source) return FromGbk(row->quality.source);
        return FromGbk(ColumnText(*row, column));
    }
    if (role == Qt::TextAlignmentRole && column != kNameColumn && !sound && !source)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto& titles = NameCandidateColumnTitles();
    if (orientation != Qt::Horizontal || section < 0 || section > kSourceColumn) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (section == kSoundColumn) return FromGbk(SoundColumnTitle());
    if (section == kSourceColumn) return FromGbk(SourceColumnTitle());
    return FromGbk(titles[static_cast<size_t>(section)]);
}

void ResultListModel::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

void ResultListModel::AppendPlaceholders(int count) {
    if (count <= 0) return;
    // One reset, not a row-insert notification: the view lays out 100 001
    // rows as fast as one.
    beginResetModel();
    rows_.resize(rows_.size() + static_cast<size_t>(count));
    endResetModel();
}

void ResultListModel::Fill(int first_row, std::span<const NameCandidate> rows) {
    if (first_row < 0 || rows.empty()) return;
    const size_t begin = static_cast<size_t>(first_row);
    if (begin >= rows_.size()) return;
    const size_t count = std::min(rows.size(), rows_.size() - begin);
    for (size_t i = 0; i < count; ++i)
        rows_[begin + i] = rows[i];
    Q_EMIT dataChanged(index(first_row, 0),
                       index(first_row + static_cast<int>(count) - 1, columnCount() - 1));
}

void ResultListModel::RemoveFrom(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
    beginRemoveRows({}, row, static_cast<int>(rows_.size()) - 1);
    rows_.resize(static_cast<size_t>(row));
    endRemoveRows();
}

void ResultListModel::RemoveUnfilled() {
    auto first_empty =
        std::find_if(rows_.begin(), rows_.end(), [](const auto& row) { return !row.has_value(); });
    if (first_empty == rows_.end()) return;
    beginResetModel();
    std::erase_if(rows_, [](const auto& row) { return !row.has_value(); });
    endResetModel();
}

void ResultListModel::Replace(std::vector<NameCandidate> rows) {
    beginResetModel();
    rows_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endResetModel();
}

const NameCandidate* ResultListModel::Candidate(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return nullptr;
    const auto& candidate = rows_[static_cast<size_t>(row)];
    return candidate ? &*candidate : nullptr;
}

std::vector<NameCandidate> ResultListModel::FilledRows() const {
    std::vector<NameCandidate> filled;
    for (const auto& row : rows_)
        if (row) filled.push_back(*row);
    return filled;
}

}  // namespace qinghe::ui
