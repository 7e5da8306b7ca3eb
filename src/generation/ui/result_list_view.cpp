#include "generation/ui/result_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <iterator>

namespace qinghe::ui {
namespace {

// The widest text a column of a scored list usually holds; the columns are
// sized from these once instead of measuring up to 100 001 rows. A longer
// sound verdict shows in full as the cell's tooltip.
const QString kScoredSamples[] = {
    QStringLiteral("10000"),    QStringLiteral("欧阳思齐"), QStringLiteral("简体笔划"),
    QStringLiteral("繁体笔划"), QStringLiteral("金木水火"), QStringLiteral("32,25,24,49,25"),
    QStringLiteral("金木水"),   QStringLiteral("评分"),     QStringLiteral("可：声母相同：李洛")};

}  // namespace

ResultListView::ResultListView(const QString& name, QAbstractItemModel* model, QWidget* parent)
    : QTableView(parent) {
    setObjectName(name);
    setAccessibleName(name.section(QLatin1Char('_'), 1));
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // One row height for all rows: the view then never measures 100 001 rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // The last column of a scored list, 出处, takes the rest of the width.
    if (model->columnCount() == static_cast<int>(std::size(kScoredSamples)) + 1) {
        const int padding = fontMetrics().height();
        for (int column = 0; column < static_cast<int>(std::size(kScoredSamples)); ++column)
            horizontalHeader()->resizeSection(
                column, fontMetrics().horizontalAdvance(kScoredSamples[column]) + padding);
    }
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowActivated(index.row()); });
}

void ResultListView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        Q_EMIT rowActivated(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace qinghe::ui
