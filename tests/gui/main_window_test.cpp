// The main window as a parent meets it: first start, settings kept between
// starts, the toolbar's pages, the birth chart of the default date, names
// for screen readers.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "generation/ui/generation_controls.h"
#include "gui/support/window_fixture.h"

using qinghe::test::WindowFixture;

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void FirstRunShowsTheFirstRunValues();
    void SettingsComeBackAsTheyWereSaved_data();
    void SettingsComeBackAsTheyWereSaved();
    void TypedTextIsSavedWithoutClosing();
    void ALongCombinationComesBackWhole();
    void TheBirthChartOfTheDefaultDateIsShown();
    void ToolbarVisitsRefillTheBirthChartBoxes();
    void TheMainPageNamesEveryControlForScreenReaders();
    void ASpaceCannotBeTypedIntoTheSurname();
    void ADayThatDoesNotExistIsRefused();
    void WithoutANameDatabaseTheWindowSaysSoAndStaysUsable();
};

void MainWindowTest::FirstRunShowsTheFirstRunValues() {
    WindowFixture fixture;
    fixture.Open();
    QCOMPARE(fixture.window().windowTitle(), QStringLiteral("青禾宝宝取名软件V18.0"));
    QCOMPARE(fixture.Find<QLineEdit>("编辑框_姓氏")->text(), QString());
    QCOMPARE(fixture.Find<QComboBox>("组合框_性别")->currentText(), QStringLiteral("男"));
    QCOMPARE(fixture.Find<QComboBox>("组合框_名字个数")->currentText(), QStringLiteral("一字"));
    QCOMPARE(fixture.Find<QComboBox>("组合框_年份")->currentText(), QStringLiteral("2013"));
    QCOMPARE(fixture.Find<QComboBox>("组合框_年份")->count(), 61);
    for (const char* box : {"组合框_月份", "组合框_日子"})
        QCOMPARE(fixture.Find<QComboBox>(box)->currentText(), QStringLiteral("1"));
    for (const char* box : {"组合框_时间", "组合框_分钟"})
        QCOMPARE(fixture.Find<QComboBox>(box)->currentText(), QStringLiteral("0"));
    QVERIFY(fixture.Find<QRadioButton>("单选框_经典起名")->isChecked());
    QCOMPARE(fixture.Find<QLabel>("状态条1_提示")->text(),
             QStringLiteral("高速生成,以好听为主,不考虑名字的五行数理等因素"));
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->count(), 11);
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 0);
    QCOMPARE(fixture.Find<QPlainTextEdit>("编辑框_组合的字")->toPlainText(), QString());
}

void MainWindowTest::SettingsComeBackAsTheyWereSaved_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("length");
    QTest::newRow("1 is 女, 1 is 二字") << "[设置]\n姓氏=欧阳\n性别=1\n名字个数=1\n" << "女" << "二字";
    QTest::newRow("other numbers") << "[设置]\n性别=7\n名字个数=2\n" << "女" << "一字";
    QTest::newRow("text") << "[设置]\n性别=男\n名字个数=二字\n" << "男" << "一字";
}

void MainWindowTest::SettingsComeBackAsTheyWereSaved() {
    QFETCH(QString, settings);
    QFETCH(QString, sex);
    QFETCH(QString, length);
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), settings.toStdString());
    fixture.Open();
    QCOMPARE(fixture.Find<QComboBox>("组合框_性别")->currentText(), sex);
    QCOMPARE(fixture.Find<QComboBox>("组合框_名字个数")->currentText(), length);
}

void MainWindowTest::TypedTextIsSavedWithoutClosing() {
    WindowFixture fixture;
    fixture.Open();
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
    fixture.Find<QComboBox>("组合框_性别")->setCurrentIndex(1);
    // Saved shortly after the change, long before the window closes.
    QTRY_VERIFY(fixture.SettingsText().find("姓氏=李") != std::string::npos);
    QTRY_VERIFY(fixture.SettingsText().find("性别=1") != std::string::npos);
}

void MainWindowTest::ALongCombinationComesBackWhole() {
    QString chars;
    for (int i = 0; i < 512 * 1024; ++i)
        chars += QChar(0x4E00 + i % 20000);  // 1 MB of GBK text
    {
        WindowFixture fixture;
        fixture.Open();
        fixture.Find<QPlainTextEdit>("编辑框_组合的字")->setPlainText(chars);
        fixture.Close();
        WindowFixture again(qinghe::test::WindowPoolFixture(), fixture.SettingsText());
        again.Open();
        QCOMPARE(again.Find<QPlainTextEdit>("编辑框_组合的字")->toPlainText(), chars);
    }
}

void MainWindowTest::TheBirthChartOfTheDefaultDateIsShown() {
    WindowFixture fixture;
    fixture.Open();
    const QString report = fixture.Find<QPlainTextEdit>("编辑框_八字信息")->toPlainText();
    QVERIFY2(report.startsWith(QStringLiteral("公历日期：2013年1月1日0时")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("八字四柱：壬辰年  壬子月  丁卯日  庚子时")));
    QVERIFY(report.contains(QStringLiteral("生肖属相：龙。")));
    QVERIFY(!fixture.Find<QLabel>("八字五行标签")->text().isEmpty());
}

void MainWindowTest::ToolbarVisitsRefillTheBirthChartBoxes() {
    WindowFixture fixture;
    fixture.Open();
    fixture.Find<QComboBox>("组合框_月份")->setCurrentIndex(4);  // naming date in May
    auto* year = fixture.Find<QComboBox>("组合框_八字年份");
    year->setCurrentIndex(0);
    for (int visit = 0; visit < 2; ++visit) fixture.window().ToolbarClicked(2);
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 6);
    QCOMPARE(year->count(), 61);  // one copy of each item
    QCOMPARE(year->currentText(), QStringLiteral("2013"));
    QCOMPARE(fixture.Find<QLabel>("透明标签_起名日期")->text(), QStringLiteral("2013年5月1日0时"));
}

void MainWindowTest::TheMainPageNamesEveryControlForScreenReaders() {
    WindowFixture fixture;
    fixture.Open();
    const struct {
        const char* control;
        const char* name;
    } kNames[] = {{"编辑框_姓氏", "姓氏"},       {"组合框_性别", "性别"},
                  {"组合框_名字个数", "名字个数"}, {"组合框_年份", "出生日期(公历)"},      {"按钮_起名", "开始起名"},
                  {"单选框_高分起名", "高分起名"}, {"标签_设置辈份", "设置辈份"}};
    for (const auto& expected : kNames) {
        QWidget* widget = fixture.Find<QWidget>(expected.control);
        QVERIFY2(widget != nullptr, expected.control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        // A screen reader announces the control's name, or on Linux for a
        // drop-down box the label it is labelled by.
        QStringList spoken{accessible->text(QAccessible::Name)};
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            spoken << label->text(QAccessible::Name).remove(QLatin1Char(':'));
        QVERIFY2(spoken.contains(QString::fromUtf8(expected.name)),
                 qPrintable(spoken.join(QLatin1Char('|'))));
    }
}

void MainWindowTest::ASpaceCannotBeTypedIntoTheSurname() {
    WindowFixture fixture;
    fixture.Open();
    auto* surname = fixture.Find<QLineEdit>("编辑框_姓氏");
    qinghe::test::TypeChinese(surname, QStringLiteral("欧阳"));
    QTest::keyClick(surname, Qt::Key_Space);
    QCOMPARE(surname->text(), QStringLiteral("欧阳"));
    qinghe::test::TypeChinese(surname, QStringLiteral("修"));  // a third character is too long
    QCOMPARE(surname->text(), QStringLiteral("欧阳"));
}

void MainWindowTest::ADayThatDoesNotExistIsRefused() {
    WindowFixture fixture;
    fixture.Open();
    fixture.window().ToolbarClicked(2);
    const QString before = fixture.Find<QPlainTextEdit>("编辑框_八字信息")->toPlainText();
    fixture.Find<QRadioButton>("单选框_自定义日期")->click();
    fixture.Find<QComboBox>("组合框_八字月份")->setCurrentIndex(1);   // 2月
    fixture.Find<QComboBox>("组合框_八字日子")->setCurrentIndex(29);  // 30日
    fixture.Find<QPushButton>("按钮_八字查询")->click();
    QMessageBox* box = qinghe::test::OpenMessage();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QVERIFY(!qinghe::test::AnswerMessage().isEmpty());
    QCOMPARE(fixture.Find<QPlainTextEdit>("编辑框_八字信息")->toPlainText(), before);
}

void MainWindowTest::WithoutANameDatabaseTheWindowSaysSoAndStaysUsable() {
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), {}, /*write_database=*/false);
    fixture.Open(/*wait_for_database=*/false);
    QVERIFY(qinghe::test::AnswerMessage().contains(QStringLiteral("将磁盘数据库附加到内存数据库失败")));
    QTRY_VERIFY(fixture.window().database_loaded());
    QVERIFY(qinghe::test::OpenMessage() == nullptr);  // one message, no more
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
    fixture.Find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);
    fixture.Find<QRadioButton>("单选框_高分起名")->click();
    fixture.Find<QPushButton>("按钮_起名")->click();
    QTRY_VERIFY(!fixture.window().generation().running());
    QCOMPARE(fixture.Find<QTableView>("超级列表框_高分起名")->model()->rowCount(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
