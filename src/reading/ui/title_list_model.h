// The rows of the reading lists (poets, a poet's poems, a category's
// articles): one text per row, optionally after a "编号" column, and the row
// of the database it stands for. Filled whole at once, so lists of thousands
// show instantly.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

namespace qinghe::ui {

class TitleListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `title` is the text column's caption; with `numbered` a "编号" column
    // (1, 2, 3 …) comes first.
    TitleListModel(QString title, bool numbered, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    struct Row {
        QString text;
        std::int64_t id = 0;  // the database row the text stands for
    };
    void SetRows(std::vector<Row> rows);
    // The column holding the texts.
    int text_column() const { return numbered_ ? 1 : 0; }
    const Row* RowAt(int row) const;

  private:
    QString title_;
    bool numbered_;
    std::vector<Row> rows_;
};

}  // namespace qinghe::ui
