// The detail window of a name as a parent meets it: opened by a double click
// on a listed name, its six tabs, pages read when a tab is chosen, the
// toolbar (首页, 打印, 导出, 退出), the size following the window, and the
// name entering the records once.
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <fstream>

#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"
#include "gui/support/report_support.h"
#include "gui/support/window_fixture.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/report_controls.h"
#include "reports/ui/report_view.h"
#include "text/gbk.h"

using qinghe::test::DoubleClickRow;
using qinghe::test::FillList;
using qinghe::test::Listed;
using qinghe::test::WindowFixture;
using qinghe::ui::NameDetailWindow;
using qinghe::ui::ReportView;

namespace {

// A main window with 李 as the surname and a high-score list to open.
struct ListedNames {
    WindowFixture fixture{qinghe::test::ReportWindowFixture()};
    QTableView* list = nullptr;

    explicit ListedNames(std::vector<qinghe::NameCandidate> rows) {
        fixture.Open();
        qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
        fixture.Find<QTabWidget>("高级选择夹1")->setCurrentIndex(1);
        list = fixture.Find<QTableView>("超级列表框_高分起名");
        FillList(list, std::move(rows));
    }
    NameDetailWindow* Open(int row) {
        DoubleClickRow(list, row);
        NameDetailWindow* window = fixture.window().reports().detail_window();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    QTableView* records() { return fixture.Find<QTableView>("超级列表框_记录列表"); }
};

QString Shown(NameDetailWindow* window, int tab) {
    return window->view(tab)->toPlainText();
}

}  // namespace

class NameDetailWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ADoubleClickOpensTheNamesReport();
    void EveryScoredListOpensItsNames_data();
    void EveryScoredListOpensItsNames();
    void AGbkOnlyCharacterShowsAsItself();
    void ATabReadsItsPageWhenChosen();
    void AShorterNameHidesTheTabsOfTheLongerOne();
    void OpeningTheSameNameTwiceAddsOneRecord();
    void ASurnameChangedAfterTheRunSplitsByItsNewLength();
    void ARowStillBeingFilledOpensNothing();
    void TheToolbarHoldsSixButtonsInOrder();
    void HomeReturnsToTheNamePageAndExitCloses();
    void PrintOpensThePrintDialogWithoutBlocking();
    void ExportWritesTheShownPageAsPdf();
    void AnExportThatCannotBeWrittenSaysSo();
    void TheTabsFollowTheWindowsSize();
    void PagesThatCannotBeWrittenAreSaidSo();
};

void NameDetailWindowTest::ADoubleClickOpensTheNamesReport() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("李志强姓名详细解释"));
    QTabWidget* tabs = window->tabs();
    QCOMPARE(tabs->currentIndex(), 0);
    const QStringList titles = {QStringLiteral("姓名详细解释"), QStringLiteral("李"),
                                QStringLiteral("志"), QStringLiteral("强")};
    for (int tab = 0; tab < 4; ++tab) {
        QVERIFY(tabs->isTabVisible(tab));
        QCOMPARE(tabs->tabText(tab), titles[tab]);
    }
    QVERIFY(!tabs->isTabVisible(4));
    QVERIFY(tabs->isTabVisible(5));
    QCOMPARE(tabs->tabText(5), QStringLiteral("姓氏起源"));

    // The name page: texts of the database as markup (the hints' "|" made
    // <BR> shows as a line break, not as the letters "<BR>").
    const QString page = Shown(window, 0);
    QVERIFY2(page.contains(QStringLiteral("14甲\n14乙")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("<BR>"), Qt::CaseInsensitive));
    QVERIFY(page.contains(QStringLiteral("lǐ")));
    QVERIFY(page.contains(QStringLiteral("姓名五格评分")));
    // Tab 5: the surname page, read when chosen.
    QVERIFY(Shown(window, 5).isEmpty());
    tabs->setCurrentIndex(5);
    QVERIFY(Shown(window, 5).contains(QStringLiteral("李姓的起源")));
    // No context menu of the view's own.
    QCOMPARE(window->view(0)->contextMenuPolicy(), Qt::NoContextMenu);
}

void NameDetailWindowTest::EveryScoredListOpensItsNames_data() {
    QTest::addColumn<QString>("list");
    for (const char* list : {"超级列表框_高分起名", "超级列表框_超吉起名", "超级列表框_诗名列表",
                             "超级列表框_组合列表", "超级列表框_小名列表"})
        QTest::newRow(list) << QString::fromUtf8(list);
}

void NameDetailWindowTest::EveryScoredListOpensItsNames() {
    QFETCH(QString, list);
    ListedNames names({});
    auto* view = names.fixture.window().findChild<qinghe::ui::ResultListView*>(list);
    QVERIFY(view != nullptr);
    FillList(view, {Listed(1, "李明")});
    Q_EMIT view->rowActivated(0);  // what a double click or Enter on the row sends
    NameDetailWindow* window = names.fixture.window().reports().detail_window();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("李明姓名详细解释"));
    QCOMPARE(names.records()->model()->rowCount(), 1);
}

void NameDetailWindowTest::AGbkOnlyCharacterShowsAsItself() {
    ListedNames names({Listed(1, "李喆")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("李喆姓名详细解释"));
    QVERIFY(Shown(window, 0).contains(QStringLiteral("喆")));
    window->tabs()->setCurrentIndex(2);
    const QString page = Shown(window, 2);
    QVERIFY2(page.contains(QStringLiteral("同“哲”，多用于人名。")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("zhé")));
}

void NameDetailWindowTest::ATabReadsItsPageWhenChosen() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    // Another writer replaces the page after the window opened.
    std::ofstream(names.fixture.output_folder() / "temp2.html", std::ios::binary)
        << qinghe::Utf8ToGbk("<p>此刻的页面</p>");
    window->tabs()->setCurrentIndex(2);
    QCOMPARE(Shown(window, 2), QStringLiteral("此刻的页面"));
}

void NameDetailWindowTest::AShorterNameHidesTheTabsOfTheLongerOne() {
    ListedNames names({Listed(1, "李志强"), Listed(2, "李明")});
    NameDetailWindow* first = names.Open(0);
    QVERIFY(first != nullptr);
    first->tabs()->setCurrentIndex(3);
    NameDetailWindow* second = names.Open(1);
    QCOMPARE(second, first);  // one detail window, showing the new name
    QCOMPARE(second->windowTitle(), QStringLiteral("李明姓名详细解释"));
    QCOMPARE(second->tabs()->currentIndex(), 0);
    QCOMPARE(second->tabs()->tabText(2), QStringLiteral("明"));
    QVERIFY(!second->tabs()->isTabVisible(3));
    QVERIFY(!second->tabs()->isTabVisible(4));
    QVERIFY(second->tabs()->isTabVisible(5));
}

void NameDetailWindowTest::OpeningTheSameNameTwiceAddsOneRecord() {
    ListedNames names({Listed(1, "李志强", 95)});
    QVERIFY(names.Open(0) != nullptr);
    QVERIFY(names.Open(0) != nullptr);
    QAbstractItemModel* records = names.records()->model();
    QCOMPARE(records->rowCount(), 1);
    const QStringList expected = {QStringLiteral("1"),      QStringLiteral("李 志强"),
                                  QStringLiteral("26"),     QStringLiteral("26"),
                                  QStringLiteral("火火木"), QStringLiteral("8,14,19,26,13"),
                                  QStringLiteral("金火水"), QStringLiteral("95")};
    for (int column = 0; column < 8; ++column)
        QCOMPARE(records->index(0, column).data().toString(), expected[column]);
    QCOMPARE(records->index(0, 1).data(Qt::UserRole).toString(), QStringLiteral("李\r\n志强"));
    // Saved at once, not at exit.
    QVERIFY(names.fixture.SettingsText().find(
                "名字记录=李 志强;26;26;火火木;8,14,19,26,13;金火水;95|") != std::string::npos);
}

void NameDetailWindowTest::ASurnameChangedAfterTheRunSplitsByItsNewLength() {
    ListedNames names({Listed(1, "欧阳明华")});
    auto* surname = names.fixture.Find<QLineEdit>("编辑框_姓氏");
    surname->setText(QStringLiteral("欧阳"));
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    QCOMPARE(window->tabs()->tabText(4), QStringLiteral("华"));
    surname->setText(QStringLiteral("欧"));
    window = names.Open(0);
    QVERIFY(window != nullptr);
    QAbstractItemModel* records = names.records()->model();
    QCOMPARE(records->rowCount(), 2);
    QCOMPARE(records->index(0, 1).data(Qt::UserRole).toString(), QStringLiteral("欧阳\r\n明华"));
    QCOMPARE(records->index(1, 1).data(Qt::UserRole).toString(), QStringLiteral("欧\r\n阳明华"));
}

void NameDetailWindowTest::ARowStillBeingFilledOpensNothing() {
    ListedNames names({});
    auto* model = static_cast<qinghe::ui::ResultListModel*>(names.list->model());
    model->AppendPlaceholders(3);
    DoubleClickRow(names.list, 1);
    QVERIFY(names.fixture.window().reports().detail_window() == nullptr);
    QVERIFY(qinghe::test::OpenMessage() == nullptr);
    QCOMPARE(names.records()->model()->rowCount(), 0);
}

void NameDetailWindowTest::TheToolbarHoldsSixButtonsInOrder() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("工具条1"));
    QVERIFY(bar != nullptr);
    const QList<QAction*> items = bar->actions();
    QCOMPARE(items.size(), 11);
    const char* captions[] = {"首页", "后退", "前进", "导出", "打印", "退出"};
    for (int position = 0; position < 11; ++position) {
        if (position % 2 == 1) {
            QVERIFY(items[position]->isSeparator());
            continue;
        }
        QCOMPARE(items[position]->text(), QString::fromUtf8(captions[position / 2]));
    }
    // Back and forward have nothing to go to.
    QVERIFY(!items[2]->isEnabled());
    QVERIFY(!items[4]->isEnabled());
}

void NameDetailWindowTest::HomeReturnsToTheNamePageAndExitCloses() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    window->tabs()->setCurrentIndex(2);
    window->findChild<QAction*>(QStringLiteral("工具条1_首页"))->trigger();
    QCOMPARE(window->tabs()->currentIndex(), 0);
    QVERIFY(Shown(window, 0).contains(QStringLiteral("姓名五格评分")));
    window->findChild<QAction*>(QStringLiteral("工具条1_退出"))->trigger();
    QTRY_VERIFY(names.fixture.window().reports().detail_window() == nullptr);
    // The next double click opens a new one.
    QVERIFY(names.Open(0) != nullptr);
}

void NameDetailWindowTest::PrintOpensThePrintDialogWithoutBlocking() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    window->findChild<QAction*>(QStringLiteral("工具条1_打印"))->trigger();
    // The test goes on while the dialog is open: it has no event loop of its own.
    QPrintDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<QPrintDialog*>()) != nullptr && dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->reject();
    QTRY_VERIFY(window->findChild<QPrintDialog*>() == nullptr);
}

void NameDetailWindowTest::ExportWritesTheShownPageAsPdf() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    window->tabs()->setCurrentIndex(5);
    window->findChild<QAction*>(QStringLiteral("工具条1_导出"))->trigger();
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<QFileDialog*>()) != nullptr && dialog->isVisible());
    QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("李志强_姓氏起源.pdf")));
    const std::filesystem::path pdf = names.fixture.output_folder() / "李志强.pdf";
    dialog->selectFile(QString::fromStdString(pdf.string()));
    static_cast<QDialog*>(dialog)->accept();  // as "保存" does
    QTRY_VERIFY(std::filesystem::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    QCOMPARE(QString::fromStdString(head), QStringLiteral("%PDF-"));
    QVERIFY(qinghe::test::OpenMessage() == nullptr);
}

void NameDetailWindowTest::AnExportThatCannotBeWrittenSaysSo() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    window->findChild<QAction*>(QStringLiteral("工具条1_导出"))->trigger();
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<QFileDialog*>()) != nullptr && dialog->isVisible());
    // A folder that is a file: no one can write there.
    const std::filesystem::path blocker = names.fixture.output_folder() / "temp.html";
    Q_EMIT dialog->fileSelected(QString::fromStdString((blocker / "李志强.pdf").string()));
    dialog->reject();
    QVERIFY(qinghe::test::AnswerMessage().contains(QStringLiteral("没有导出")));
}

void NameDetailWindowTest::TheTabsFollowTheWindowsSize() {
    ListedNames names({Listed(1, "李志强")});
    NameDetailWindow* window = names.Open(0);
    QVERIFY(window != nullptr);
    window->resize(700, 500);
    QTRY_COMPARE(window->size(), QSize(700, 500));
    const QSize small_tabs = window->tabs()->size();
    const QSize small_view = window->view(0)->size();
    window->resize(900, 650);
    QTRY_COMPARE(window->size(), QSize(900, 650));
    QCOMPARE(window->tabs()->size() - small_tabs, QSize(200, 150));
    QCOMPARE(window->view(0)->size() - small_view, QSize(200, 150));
}

void NameDetailWindowTest::PagesThatCannotBeWrittenAreSaidSo() {
    WindowFixture fixture(qinghe::test::ReportWindowFixture());
    // Every folder to write to lies under a file, so none can be made.
    const std::filesystem::path blocker = fixture.settings_file().parent_path() / "blocker";
    std::filesystem::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "a file, not a folder";
    fixture.SetOutputFolders({blocker / "data", blocker / "user"});
    fixture.Open();
    fixture.Find<QLineEdit>("编辑框_姓氏")->setText(QStringLiteral("李"));
    fixture.Find<QTabWidget>("高级选择夹1")->setCurrentIndex(1);
    auto* list = fixture.Find<QTableView>("超级列表框_高分起名");
    FillList(list, {Listed(1, "李志强")});
    DoubleClickRow(list, 0);
    QVERIFY(qinghe::test::AnswerMessage().startsWith(QStringLiteral("无法写入")));
    QVERIFY(fixture.window().reports().detail_window() == nullptr);
    // The name is recorded all the same.
    QCOMPARE(fixture.Find<QTableView>("超级列表框_记录列表")->model()->rowCount(), 1);
}

QTEST_MAIN(NameDetailWindowTest)
#include "name_detail_window_test.moc"
