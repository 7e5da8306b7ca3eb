// The view of a list of names in their stored form (the records and the
// rated names): a scored list's view whose eight columns share the width, so
// that all of them, 评分 included, show without scrolling sideways.
#pragma once

#include <QString>

class QWidget;

namespace qinghe::ui {

class NamingRecordModel;
class ResultListView;

ResultListView* StoredNameList(const QString& name, NamingRecordModel* model, QWidget* parent);

}  // namespace qinghe::ui
