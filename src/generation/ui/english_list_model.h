// The rows of 超级列表框_英文列表: 编号, 英文名, 中文读音, 相关含义.
#pragma once

#include <QAbstractTableModel>
#include <span>
#include <vector>

#include "generation/generation_host.h"

namespace qinghe::ui {

class EnglishListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    void Append(std::span<const EnglishNameRow> rows);
    const EnglishNameRow* Row(int row) const;

  private:
    std::vector<EnglishNameRow> rows_;
};

}  // namespace qinghe::ui
