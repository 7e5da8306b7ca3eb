// What the report window tests share: a name database whose rows for 李志强
// carry every text (with the "|" that becomes <BR>), a surname page for 李,
// filling a scored list as a run would, and a stand-in for the desktop's
// "open this file".
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "generation/name_candidate.h"
#include "support/fixture_database.h"

class QTableView;

namespace qinghe::test {

// The window fixture's characters plus 喆 (a character GB2312 lacks) with
// dictionary texts, the full 81-number rows of 李志强's grids (天格 8, 人格
// 14, 地格 19, 总格 26, 外格 13), the talents row 金火水 and QH_百家姓 李.
FixtureDatabase ReportWindowFixture();

// A row of a generated list, e.g. Listed(1, "李志强").
NameCandidate Listed(int number, const std::string& name_utf8, int score = 95);
// Puts `rows` into the list `view` shows, as a finished run leaves them.
void FillList(QTableView* view, std::vector<NameCandidate> rows);
// Double-clicks row `row` of `view` as the user does.
void DoubleClickRow(QTableView* view, int row);

// Answers QDesktopServices::openUrl for file addresses while it lives.
class OpenedFiles : public QObject {
    Q_OBJECT
  public:
    OpenedFiles();
    ~OpenedFiles() override;
    QList<QUrl> urls;

  public Q_SLOTS:
    void Open(const QUrl& url);
};

}  // namespace qinghe::test
