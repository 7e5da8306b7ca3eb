#include "gui/support/report_support.h"

#include <QDesktopServices>
#include <QTableView>
#include <QTest>

#include "generation/ui/result_list_model.h"
#include "gui/support/window_fixture.h"
#include "reports/report_fixture.h"
#include "text/gbk.h"

namespace qinghe::test {

FixtureDatabase ReportWindowFixture() {
    FixtureDatabase content = WindowPoolFixture();
    FixtureChar zhe = FixtureChar::Of("喆", 12, 12, "火");
    zhe.pinyin_marked = "zhé";
    zhe.basic_meaning = "同“哲”，多用于人名。";
    zhe.detailed_meaning = "喆的详细解释";
    content.AddChar(zhe);
    for (int grid : {8, 14, 19, 26, 13})
        SetFullNumberRow(content, grid, "大吉");
    SetFullTalentsRow(content, "金火水", "吉");
    content.AddRow("QH_百家姓", {std::int64_t{1}, std::string("李"), std::string("李姓的起源"),
                                 std::string("李姓的聚集地"), std::string("李姓的历史名人")});
    return content;
}

NameCandidate Listed(int number, const std::string& name_utf8, int score) {
    NameCandidate row;
    row.number = number;
    row.name = Utf8ToGbk(name_utf8);
    row.simplified_strokes = 26;
    row.kangxi_strokes = 26;
    row.elements = Utf8ToGbk("火火木");
    row.grids = "8,14,19,26,13";
    row.talents = Utf8ToGbk("金火水");
    row.score = score;
    return row;
}

void FillList(QTableView* view, std::vector<NameCandidate> rows) {
    static_cast<ui::ResultListModel*>(view->model())->Replace(std::move(rows));
}

void DoubleClickRow(QTableView* view, int row) {
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

OpenedFiles::OpenedFiles() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

OpenedFiles::~OpenedFiles() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedFiles::Open(const QUrl& url) {
    urls.append(url);
}

}  // namespace qinghe::test
