// Page 7 "姓名评分": the visit from the toolbar, rating a typed name into the
// list once, the refusals in a 提示 box, the boxes' limits, the given name
// kept between starts, and a rated name opened without being recorded.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "gui/support/report_support.h"
#include "gui/support/window_fixture.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/report_controls.h"

using qinghe::test::AnswerMessage;
using qinghe::test::OpenMessage;
using qinghe::test::TypeChinese;
using qinghe::test::WindowFixture;

namespace {

struct ScoringTab {
    WindowFixture fixture{qinghe::test::ReportWindowFixture()};
    QLineEdit* surname = nullptr;
    QLineEdit* given = nullptr;
    QTableView* list = nullptr;

    ScoringTab() {
        fixture.Open();
        fixture.Find<QLineEdit>("编辑框_姓氏")->setText(QStringLiteral("李"));
        fixture.window().ToolbarClicked(4);
        surname = fixture.Find<QLineEdit>("编辑框_评分姓氏");
        given = fixture.Find<QLineEdit>("编辑框_评分名字");
        list = fixture.Find<QTableView>("超级列表框_评分列表");
    }
    void Rate(const QString& surname_text, const QString& given_text) {
        surname->setText(surname_text);
        given->setText(given_text);
        fixture.Find<QPushButton>("按钮_评分")->click();
    }
    QString Cell(int row, int column) const {
        return list->model()->index(row, column).data().toString();
    }
};

}  // namespace

class ScoringPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void TheVisitCopiesTheSurnameAndRefillsTheBoxesOnce();
    void ARatedNameIsListedOnce();
    void ATwoCharacterSurnameFollowsItsOwnRules();
    void WhatIsNotANameIsRefused_data();
    void WhatIsNotANameIsRefused();
    void TheBoxesTakeTwoCharactersAndNoSpace();
    void TheGivenNameIsKeptBetweenStarts();
    void ADoubleClickOpensTheReportWithoutRecordingIt();
};

void ScoringPageTest::TheVisitCopiesTheSurnameAndRefillsTheBoxesOnce() {
    ScoringTab tab;
    QCOMPARE(tab.fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 7);
    QCOMPARE(tab.surname->text(), QStringLiteral("李"));
    auto* year = tab.fixture.Find<QComboBox>("组合框_评分年份");
    auto* minute = tab.fixture.Find<QComboBox>("组合框_评分分钟");
    year->setCurrentIndex(3);
    tab.fixture.window().ToolbarClicked(4);
    QCOMPARE(year->count(), 61);
    QCOMPARE(year->currentText(), QStringLiteral("2013"));
    QCOMPARE(minute->count(), 60);
    QCOMPARE(tab.fixture.Find<QComboBox>("组合框_评分月份")->count(), 12);
    QCOMPARE(tab.fixture.Find<QComboBox>("组合框_评分日子")->count(), 31);
    QCOMPARE(tab.fixture.Find<QComboBox>("组合框_评分时间")->currentText(), QStringLiteral("0"));
}

void ScoringPageTest::ARatedNameIsListedOnce() {
    ScoringTab tab;
    tab.Rate(QStringLiteral("李"), QStringLiteral("志强"));
    QVERIFY(OpenMessage() == nullptr);
    QCOMPARE(tab.list->model()->rowCount(), 1);
    const QStringList expected = {QStringLiteral("1"),      QStringLiteral("李 志强"),
                                  QStringLiteral("26"),     QStringLiteral("26"),
                                  QStringLiteral("火火木"), QStringLiteral("8,14,19,26,13"),
                                  QStringLiteral("金火水"), QStringLiteral("100")};
    for (int column = 0; column < 8; ++column)
        QCOMPARE(tab.Cell(0, column), expected[column]);
    QCOMPARE(tab.list->model()->index(0, 1).data(Qt::UserRole).toString(),
             QStringLiteral("李\r\n志强"));
    tab.Rate(QStringLiteral("李"), QStringLiteral("志强"));
    tab.Rate(QStringLiteral("李"), QStringLiteral("明"));
    QCOMPARE(tab.list->model()->rowCount(), 2);
    QCOMPARE(tab.Cell(1, 0), QStringLiteral("2"));
    // Rating records nothing.
    QCOMPARE(tab.fixture.Find<QTableView>("超级列表框_记录列表")->model()->rowCount(), 0);
}

void ScoringPageTest::ATwoCharacterSurnameFollowsItsOwnRules() {
    ScoringTab tab;
    tab.Rate(QStringLiteral("欧阳"), QStringLiteral("明"));
    // 欧 15, 阳 17, 明 8: 天格 32, 人格 25, 地格 9, 总格 40, 外格 16.
    QCOMPARE(tab.Cell(0, 5), QStringLiteral("32,25,9,40,16"));
    QCOMPARE(tab.list->model()->index(0, 1).data(Qt::UserRole).toString(),
             QStringLiteral("欧阳\r\n明"));
}

void ScoringPageTest::WhatIsNotANameIsRefused_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");
    QTest::newRow("no surname") << ""
                                << "志强"
                                << "请输入姓氏";
    QTest::newRow("no given name") << "李"
                                   << ""
                                   << "请输入名字";
    QTest::newRow("Latin letters") << "李"
                                   << "ab"
                                   << "名字中的“a”不是汉字";
    QTest::newRow("digits") << "12"
                            << "志强"
                            << "姓氏中的“1”不是汉字";
    QTest::newRow("a full-width symbol") << "李"
                                         << "！"
                                         << "名字中的“！”不是汉字";
}

void ScoringPageTest::WhatIsNotANameIsRefused() {
    QFETCH(QString, surname);
    QFETCH(QString, given);
    QFETCH(QString, message);
    ScoringTab tab;
    tab.Rate(surname, given);
    QMessageBox* box = OpenMessage();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(AnswerMessage(), message);
    QCOMPARE(tab.list->model()->rowCount(), 0);
}

void ScoringPageTest::TheBoxesTakeTwoCharactersAndNoSpace() {
    ScoringTab tab;
    for (QLineEdit* box : {tab.surname, tab.given}) {
        box->clear();
        TypeChinese(box, QStringLiteral("志强"));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->text(), QStringLiteral("志强"));
        TypeChinese(box, QStringLiteral("明"));  // a third character does not fit
        QCOMPARE(box->text(), QStringLiteral("志强"));
    }
}

void ScoringPageTest::TheGivenNameIsKeptBetweenStarts() {
    std::string saved;
    {
        WindowFixture fixture;
        fixture.Open();
        TypeChinese(fixture.Find<QLineEdit>("编辑框_评分名字"), QStringLiteral("志强"));
        QTRY_VERIFY(fixture.SettingsText().find("评分名字=志强") != std::string::npos);
        fixture.Close();
        saved = fixture.SettingsText();
    }
    WindowFixture again(qinghe::test::WindowPoolFixture(), saved);
    again.Open();
    QCOMPARE(again.Find<QLineEdit>("编辑框_评分名字")->text(), QStringLiteral("志强"));
}

void ScoringPageTest::ADoubleClickOpensTheReportWithoutRecordingIt() {
    ScoringTab tab;
    tab.Rate(QStringLiteral("李"), QStringLiteral("志强"));
    qinghe::test::DoubleClickRow(tab.list, 0);
    qinghe::ui::NameDetailWindow* window = tab.fixture.window().reports().detail_window();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("李志强姓名详细解释"));
    QCOMPARE(window->tabs()->tabText(3), QStringLiteral("强"));
    QCOMPARE(tab.fixture.Find<QTableView>("超级列表框_记录列表")->model()->rowCount(), 0);
}

QTEST_MAIN(ScoringPageTest)
#include "scoring_page_test.moc"
