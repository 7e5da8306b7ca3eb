// The export buttons: the high-score and super-lucky lists written as their
// fixed-layout files (stopping after a row still being filled), the classic
// names written as they stand, each opened with the desktop's default
// program; an export that cannot be written says so and opens nothing.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <sstream>

#include "generation/ui/result_list_model.h"
#include "gui/support/report_support.h"
#include "gui/support/window_fixture.h"
#include "text/gbk.h"

using qinghe::test::Listed;
using qinghe::test::OpenedFiles;
using qinghe::test::WindowFixture;

namespace {

std::string ReadUtf8(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return qinghe::GbkToUtf8(text.str());
}

const char kHeader[] = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";

}  // namespace

class ExportsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void TheHighScoreListIsWrittenAndOpened();
    void AnExportStopsAfterARowStillBeingFilled();
    void TheClassicNamesAreWrittenAsTheyStand();
    void AnExportThatCannotBeWrittenSaysSo();
};

void ExportsTest::TheHighScoreListIsWrittenAndOpened() {
    OpenedFiles opened;
    WindowFixture fixture;
    fixture.Open();
    qinghe::test::FillList(fixture.Find<QTableView>("超级列表框_高分起名"),
                           {Listed(1, "李志强", 100), Listed(2, "李明华", 96)});
    fixture.Find<QPushButton>("按钮_高分导出")->click();
    const std::filesystem::path file = fixture.output_folder() / "NameList.txt";
    QCOMPARE(ReadUtf8(file),
             std::string(kHeader) +
                 "1    李志强    26    26    火火木    8,14,19,26,13    金火水    100\r\n"
                 "2    李明华    26    26    火火木    8,14,19,26,13    金火水    96\r\n");
    QCOMPARE(opened.urls.size(), 1);
    QCOMPARE(opened.urls.first(), QUrl::fromLocalFile(QString::fromStdString(file.string())));
    QVERIFY(qinghe::test::OpenMessage() == nullptr);
}

void ExportsTest::AnExportStopsAfterARowStillBeingFilled() {
    OpenedFiles opened;
    WindowFixture fixture;
    fixture.Open();
    auto* model = static_cast<qinghe::ui::ResultListModel*>(
        fixture.Find<QTableView>("超级列表框_超吉起名")->model());
    model->AppendPlaceholders(3);
    const qinghe::NameCandidate first = Listed(1, "李志强", 100);
    const qinghe::NameCandidate third = Listed(3, "李明华", 96);
    model->Fill(0, {&first, 1});
    model->Fill(2, {&third, 1});
    fixture.Find<QPushButton>("按钮_超吉导出")->click();
    QCOMPARE(ReadUtf8(fixture.output_folder() / "100NameList.txt"),
             std::string(kHeader) +
                 "1    李志强    26    26    火火木    8,14,19,26,13    金火水    100\r\n" +
                 std::string(7 * 4, ' ') + "\r\n");  // the unfilled row, and no later row
    QCOMPARE(opened.urls.size(), 1);
}

void ExportsTest::TheClassicNamesAreWrittenAsTheyStand() {
    OpenedFiles opened;
    WindowFixture fixture;
    fixture.Open();
    fixture.Find<QPlainTextEdit>("编辑框_经典名字")
        ->setPlainText(QStringLiteral("李志强 李明华\n李晓明"));
    fixture.Find<QPushButton>("按钮_经典导出")->click();
    QCOMPARE(ReadUtf8(fixture.output_folder() / "ClassNameList.txt"),
             std::string("李志强 李明华\r\n李晓明"));
    QCOMPARE(opened.urls.size(), 1);
}

void ExportsTest::AnExportThatCannotBeWrittenSaysSo() {
    OpenedFiles opened;
    WindowFixture fixture;
    // Every folder to write to lies under a file, so none can be made.
    const std::filesystem::path blocker = fixture.settings_file().parent_path() / "blocker";
    std::filesystem::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "a file, not a folder";
    fixture.SetOutputFolders({blocker / "data", blocker / "user"});
    fixture.Open();
    qinghe::test::FillList(fixture.Find<QTableView>("超级列表框_高分起名"), {Listed(1, "李志强")});
    fixture.Find<QPushButton>("按钮_高分导出")->click();
    QMessageBox* box = qinghe::test::OpenMessage();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QVERIFY(qinghe::test::AnswerMessage().startsWith(QStringLiteral("导出失败")));
    QVERIFY(opened.urls.isEmpty());
}

QTEST_MAIN(ExportsTest)
#include "exports_test.moc"
