// The rows of one scored result list (超级列表框_高分起名 and its kin): the
// eight columns of NameCandidate, then its sound (音律) and its classical
// source (出处, also the name's tooltip), over a vector. Placeholder rows are empty
// rows the run fills in place, so inserting 100 001 of them is one reset.
#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <span>
#include <vector>

#include "generation/name_candidate.h"

namespace qinghe::ui {

class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    void AppendPlaceholders(int count);
    // Fills rows first_row … with candidates; rows beyond the list are ignored.
    void Fill(int first_row, std::span<const NameCandidate> rows);
    // Removes row `row` and every row after it.
    void RemoveFrom(int row);
    // Removes the placeholders a run left unfilled (a run that was stopped).
    void RemoveUnfilled();
    void Replace(std::vector<NameCandidate> rows);

    // The candidate of a row, nothing for a placeholder or no row.
    const NameCandidate* Candidate(int row) const;
    // The filled rows in list order.
    std::vector<NameCandidate> FilledRows() const;

  private:
    std::vector<std::optional<NameCandidate>> rows_;
};

}  // namespace qinghe::ui
