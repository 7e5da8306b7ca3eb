// The rows of a list of names in their stored form (surname + "\r\n" + given
// name): the naming records "超级列表框_记录列表" and the rated names
// "超级列表框_评分列表". Eight columns as NamingRecord has them.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "records/naming_record.h"

namespace qinghe::ui {

class NamingRecordModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // The stored name of a row (with its "\r\n"), for whoever opens it.
    static constexpr int kStoredNameRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<NamingRecord>& rows() const { return rows_; }
    // The row at `row`, nothing when there is none.
    const NamingRecord* Row(int row) const;

    // Runs `change` over the rows (one of the core's record operations); when
    // it reports a change the views are told and rowsEdited() follows.
    bool Change(const std::function<bool(std::vector<NamingRecord>&)>& change);
    // Replaces every row (at start-up), without rowsEdited().
    void Replace(std::vector<NamingRecord> rows);

  Q_SIGNALS:
    // The rows changed through Change(): the records are to be saved now.
    void rowsEdited();

  private:
    std::vector<NamingRecord> rows_;
};

}  // namespace qinghe::ui
