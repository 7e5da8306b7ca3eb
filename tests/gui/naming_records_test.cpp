// Page 8 "起名记录": records restored from the settings (also from a value
// edited by hand into nonsense), deleted through the popup menu with the rest
// renumbered and saved at once, and reopened by a double click.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <fstream>

#include "gui/support/report_support.h"
#include "gui/support/window_fixture.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/report_controls.h"
#include "text/gbk.h"

using qinghe::test::WindowFixture;

namespace {

const char kThreeRecords[] =
    "[设置]\n名字记录=李 志强;26;26;火火木;8,14,19,26,13;金火水;100|"
    "欧阳 明;31;40;土土火;32,25,9,40,16;木土水;88|李 明;15;15;火火;8,15,9,15,2;金土水;90|\n";

struct RecordsTab {
    WindowFixture fixture;
    QTableView* list = nullptr;

    explicit RecordsTab(const std::string& settings_utf8) : RecordsTab(settings_utf8, {}) {}
    // `raw_records` (when not empty) is written byte for byte as the value
    // of 名字记录, as a hand-edited file may hold it.
    RecordsTab(const std::string& settings_utf8, const QByteArray& raw_records)
        : fixture(qinghe::test::ReportWindowFixture(), settings_utf8) {
        if (!raw_records.isEmpty()) {
            std::filesystem::create_directories(fixture.settings_file().parent_path());
            std::ofstream(fixture.settings_file(), std::ios::binary)
                << qinghe::Utf8ToGbk("[设置]\n名字记录=") << raw_records.toStdString() << "\n";
        }
        fixture.Open();
        fixture.window().ToolbarClicked(6);
        list = fixture.Find<QTableView>("超级列表框_记录列表");
    }
    int Rows() const { return list->model()->rowCount(); }
    QString Cell(int row, int column) const {
        return list->model()->index(row, column).data().toString();
    }
    QString Stored(int row) const {
        return list->model()->index(row, 1).data(Qt::UserRole).toString();
    }
    // A right click on row `row`, then "删除记录" in the menu it opens.
    void DeleteByMenu(int row) {
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        auto* menu = fixture.Find<QMenu>("记录列表菜单");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("删除记录"));
        menu->actions().first()->trigger();
        menu->hide();
    }
};

}  // namespace

class NamingRecordsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void TheRecordsComeBackAtStart();
    void AValueWithoutATrailingBarKeepsItsLastRecord();
    void DeletingTheMiddleOfThreeRenumbersAndSavesAtOnce();
    void ARightClickOffTheRecordsOpensNoMenu();
    void NonsenseInTheSettingsLoadsWhatCanBeRead_data();
    void NonsenseInTheSettingsLoadsWhatCanBeRead();
    void ADoubleClickReopensARecord();
};

void NamingRecordsTest::TheRecordsComeBackAtStart() {
    RecordsTab tab(kThreeRecords);
    QCOMPARE(tab.fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 8);
    QCOMPARE(tab.Rows(), 3);
    QCOMPARE(tab.Stored(0), QStringLiteral("李\r\n志强"));
    QCOMPARE(tab.Cell(0, 1), QStringLiteral("李 志强"));
    QCOMPARE(tab.Stored(1), QStringLiteral("欧阳\r\n明"));
    const QStringList third = {QStringLiteral("3"),      QStringLiteral("李 明"),
                               QStringLiteral("15"),     QStringLiteral("15"),
                               QStringLiteral("火火"),   QStringLiteral("8,15,9,15,2"),
                               QStringLiteral("金土水"), QStringLiteral("90")};
    for (int column = 0; column < 8; ++column)
        QCOMPARE(tab.Cell(2, column), third[column]);
}

void NamingRecordsTest::AValueWithoutATrailingBarKeepsItsLastRecord() {
    RecordsTab tab("[设置]\n名字记录=李 志强;26;26;火火木;8,14,19,26,13;金火水;100|李 明;15\n");
    QCOMPARE(tab.Rows(), 2);
    QCOMPARE(tab.Stored(1), QStringLiteral("李\r\n明"));
    QCOMPARE(tab.Cell(1, 2), QStringLiteral("15"));
    QCOMPARE(tab.Cell(1, 3), QString());  // the fields it lacks are empty
}

void NamingRecordsTest::DeletingTheMiddleOfThreeRenumbersAndSavesAtOnce() {
    RecordsTab tab(kThreeRecords);
    tab.DeleteByMenu(1);
    QCOMPARE(tab.Rows(), 2);
    QCOMPARE(tab.Cell(0, 0), QStringLiteral("1"));
    QCOMPARE(tab.Cell(1, 0), QStringLiteral("2"));
    QCOMPARE(tab.Stored(0), QStringLiteral("李\r\n志强"));
    QCOMPARE(tab.Stored(1), QStringLiteral("李\r\n明"));
    const std::string saved = tab.fixture.SettingsText();
    QVERIFY(saved.find("名字记录=李 志强;26;26;火火木;8,14,19,26,13;金火水;100|"
                       "李 明;15;15;火火;8,15,9,15,2;金土水;90|") != std::string::npos);
    QVERIFY(saved.find("欧阳") == std::string::npos);
}

void NamingRecordsTest::ARightClickOffTheRecordsOpensNoMenu() {
    RecordsTab tab(kThreeRecords);
    const QPoint below(10, tab.list->viewport()->height() - 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, below,
                            tab.list->viewport()->mapToGlobal(below));
    QCoreApplication::sendEvent(tab.list->viewport(), &event);
    QVERIFY(!tab.fixture.Find<QMenu>("记录列表菜单")->isVisible());
    QCOMPARE(tab.Rows(), 3);
}

void NamingRecordsTest::NonsenseInTheSettingsLoadsWhatCanBeRead_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("rows");
    QTest::newRow("no separators") << QByteArray("abcdefghijklmnopqrstuvwxyz") << 0;
    QTest::newRow("100 000 bars") << QByteArray(100000, '|') << 0;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) {
        const int byte = (i * 37 + 11) % 256;  // every byte value, but a line break
        binary += static_cast<char>(byte == '\n' || byte == '\r' ? 1 : byte);
    }
    QTest::newRow("binary bytes") << binary << 0;
    QTest::newRow("a record among bars")
        << (QByteArray(5000, '|') +
            QByteArray::fromStdString(qinghe::Utf8ToGbk("李 明;15;15;火火;8,15,9,15,2;金土水;90|")))
        << 1;
}

void NamingRecordsTest::NonsenseInTheSettingsLoadsWhatCanBeRead() {
    QFETCH(QByteArray, value);
    QFETCH(int, rows);
    RecordsTab tab({}, value);
    QCOMPARE(tab.Rows(), rows);
}

void NamingRecordsTest::ADoubleClickReopensARecord() {
    RecordsTab tab(kThreeRecords);
    qinghe::test::DoubleClickRow(tab.list, 1);
    qinghe::ui::NameDetailWindow* window = tab.fixture.window().reports().detail_window();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("欧阳明姓名详细解释"));
    QCOMPARE(window->tabs()->tabText(3), QStringLiteral("明"));
    QCOMPARE(tab.Rows(), 3);  // nothing recorded
}

QTEST_MAIN(NamingRecordsTest)
#include "naming_records_test.moc"
