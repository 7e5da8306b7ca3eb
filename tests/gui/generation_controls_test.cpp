// Naming from the window: the start dispatch, the generate buttons, pause and
// continue, the element filters, the 设置辈份 dialog, and runs that are
// stopped, paused or cut short by closing the window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "generation/ui/generation_controls.h"
#include "generation/ui/result_list_model.h"
#include "gui/support/window_fixture.h"
#include "text/gbk.h"

using qinghe::test::AnswerMessage;
using qinghe::test::TypeChinese;
using qinghe::test::WindowFixture;

namespace {

// A window opened on the pool fixture with a surname typed and a mode chosen.
struct Naming {
    explicit Naming(const char* surname = "李", const char* mode = "单选框_高分起名") {
        fixture.Open();
        TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QString::fromUtf8(surname));
        fixture.Find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
        fixture.Find<QRadioButton>(mode)->click();
    }
    QPushButton* Button(const char* name) { return fixture.Find<QPushButton>(name); }
    QAbstractItemModel* List(const char* name) { return fixture.Find<QTableView>(name)->model(); }
    int Page() { return fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(); }
    bool Running() { return fixture.window().generation().running(); }
    QString Cell(const char* list, int row, int column) {
        QAbstractItemModel* model = List(list);
        return model->data(model->index(row, column)).toString();
    }

    WindowFixture fixture;
};

}  // namespace

class GenerationControlsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ASurnameIsAskedForAndChecked();
    void EnterInTheSurnameBoxStartsNaming();
    void AHighScoreRunFillsTheListSortedAndNumbered();
    void TheSameSurnameAgainOnlyShowsTheList();
    void PauseAndContinueSwitchTheControls_data();
    void PauseAndContinueSwitchTheControls();
    void SuperLuckyWithANewSurnameClearsAndWaits();
    void TheFilterMastersExcludeTheOtherGroup();
    void TheGenerationCharDialogAcceptsOneKnownCharacter();
    void AGenerationCharacterFixesTheSecondPlace();
    void AStoppedRunLeavesItsPageUsable();
    void TheEnglishPageChecksItsBoxes();
    void PressingGenerateTwiceListsEachNameOnce();
    void ClosingDuringARunOrWhilePausedEndsCleanly();
    void TheUnsuitableBoxLeavesOutOrListsUnfitNames();
    void TheSourceShowsInItsColumnAndOnTheName();
};

void GenerationControlsTest::ASurnameIsAskedForAndChecked() {
    WindowFixture fixture;
    fixture.Open();
    fixture.Find<QRadioButton>("单选框_高分起名")->click();
    fixture.Find<QPushButton>("按钮_起名")->click();
    QMessageBox* box = qinghe::test::OpenMessage();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QCOMPARE(AnswerMessage(), QStringLiteral("请输入姓氏!"));
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 0);
    QVERIFY(!fixture.window().generation().running());

    // A surname that is no Chinese name is refused the same way, naming the culprit.
    const struct {
        const char* typed;
        const char* message;
    } kRefused[] = {{"Li", "姓氏中的“L”不是汉字"}, {"李😀", "姓氏中的U+1F600不是汉字"}};
    for (const auto& refused : kRefused) {
        fixture.Find<QLineEdit>("编辑框_姓氏")->setText(QString::fromUtf8(refused.typed));
        fixture.Find<QPushButton>("按钮_起名")->click();
        QCOMPARE(AnswerMessage(), QString::fromUtf8(refused.message));
        QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 0);
        QVERIFY(!fixture.window().generation().running());
    }
}

void GenerationControlsTest::EnterInTheSurnameBoxStartsNaming() {
    Naming naming;
    QTest::keyClick(naming.fixture.Find<QLineEdit>("编辑框_姓氏"), Qt::Key_Return);
    QCOMPARE(naming.Page(), 1);
}

void GenerationControlsTest::AHighScoreRunFillsTheListSortedAndNumbered() {
    Naming naming;
    naming.Button("按钮_起名")->click();
    QCOMPARE(naming.Page(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);
    QAbstractItemModel* list = naming.List("超级列表框_高分起名");
    QCOMPARE(list->rowCount(), 10000);
    QCOMPARE(list->columnCount(), 10);
    QCOMPARE(list->headerData(7, Qt::Horizontal).toString(), QStringLiteral("评分"));
    QCOMPARE(list->headerData(8, Qt::Horizontal).toString(), QStringLiteral("音律"));
    QCOMPARE(list->headerData(9, Qt::Horizontal).toString(), QStringLiteral("出处"));
    int previous = 100;
    for (int row = 0; row < list->rowCount(); row += 97) {
        QCOMPARE(naming.Cell("超级列表框_高分起名", row, 0), QString::number(row + 1));
        const int score = naming.Cell("超级列表框_高分起名", row, 7).toInt();
        QVERIFY(score >= 90 && score <= previous);
        previous = score;
        QVERIFY(naming.Cell("超级列表框_高分起名", row, 1).startsWith(QStringLiteral("李")));
    }
    QVERIFY(naming.Button("按钮_再生成一次")->isEnabled());
    QVERIFY(naming.Button("按钮_高分导出")->isEnabled());
    QVERIFY(naming.fixture.Find<QAction>("工具条1_模式选择")->isEnabled());
    QVERIFY(!naming.fixture.Find<QWidget>("等待窗口")->isVisible());
}

void GenerationControlsTest::TheSameSurnameAgainOnlyShowsTheList() {
    Naming naming;
    naming.Button("按钮_起名")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);
    const QString first = naming.Cell("超级列表框_高分起名", 0, 1);
    naming.fixture.window().ToolbarClicked(0);
    naming.Button("按钮_起名")->click();
    QCOMPARE(naming.Page(), 1);
    QVERIFY(!naming.Running());
    QCOMPARE(naming.Cell("超级列表框_高分起名", 0, 1), first);
}

void GenerationControlsTest::PauseAndContinueSwitchTheControls_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QString>("exporter");
    QTest::newRow("high score") << "单选框_高分起名"
                                << "按钮_起名"
                                << "按钮_高分暂停"
                                << "按钮_高分导出";
    QTest::newRow("super lucky") << "单选框_超吉起名"
                                 << "按钮_超吉生成"
                                 << "按钮_超吉暂停"
                                 << "按钮_超吉导出";
}

void GenerationControlsTest::PauseAndContinueSwitchTheControls() {
    QFETCH(QString, mode);
    QFETCH(QString, start);
    QFETCH(QString, pause);
    QFETCH(QString, exporter);
    Naming naming("李", mode.toUtf8().constData());
    naming.Button("按钮_起名")->click();
    naming.Button(start.toUtf8().constData())->click();
    QPushButton* pause_button = naming.Button(pause.toUtf8().constData());
    QTRY_VERIFY_WITH_TIMEOUT(pause_button->isEnabled(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);

    pause_button->click();
    QCOMPARE(pause_button->text(), QStringLiteral("继续"));
    QVERIFY(naming.Button(exporter.toUtf8().constData())->isEnabled());
    QVERIFY(naming.fixture.Find<QAction>("工具条1_模式选择")->isEnabled());
    const char* modes[] = {"单选框_经典起名", "单选框_高分起名", "单选框_超吉起名",
                           "单选框_诗词起名", "单选框_组合起名", "单选框_起小名",
                           "单选框_起英文名"};
    for (const char* other : modes)
        QCOMPARE(naming.fixture.Find<QRadioButton>(other)->isEnabled(),
                 mode == QString::fromUtf8(other));

    pause_button->click();
    QCOMPARE(pause_button->text(), QStringLiteral("暂停"));
    QVERIFY(!naming.Button(exporter.toUtf8().constData())->isEnabled());
    QVERIFY(naming.fixture.Find<QAction>("工具条1_模式选择")->isEnabled());
    for (const char* other : modes)
        QVERIFY(naming.fixture.Find<QRadioButton>(other)->isEnabled());
}

void GenerationControlsTest::SuperLuckyWithANewSurnameClearsAndWaits() {
    Naming naming("李", "单选框_超吉起名");
    naming.Button("按钮_起名")->click();
    QCOMPARE(naming.Page(), 9);
    QVERIFY(!naming.Running());  // it waits for 生成
    naming.Button("按钮_超吉生成")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 20000);
    QVERIFY(naming.List("超级列表框_超吉起名")->rowCount() > 0);

    naming.fixture.window().ToolbarClicked(0);
    auto* surname = naming.fixture.Find<QLineEdit>("编辑框_姓氏");
    surname->clear();
    TypeChinese(surname, QStringLiteral("王"));
    naming.Button("按钮_起名")->click();
    QCOMPARE(naming.Page(), 9);
    QCOMPARE(naming.List("超级列表框_超吉起名")->rowCount(), 0);
    QVERIFY(!naming.Running());
    QVERIFY(naming.Button("按钮_超吉生成")->isEnabled());
}

void GenerationControlsTest::TheFilterMastersExcludeTheOtherGroup() {
    WindowFixture fixture;
    fixture.Open();
    auto* a = fixture.Find<QCheckBox>("选择框_第二个字五行限定");
    auto* b = fixture.Find<QCheckBox>("选择框_第三个字五行限定");
    auto* c = fixture.Find<QCheckBox>("选择框_所有字必带五行");
    auto* d = fixture.Find<QCheckBox>("选择框_所有字不能带五行");
    // At the start row C is ticked: A and B are off and disabled.
    QVERIFY(c->isChecked() && !a->isEnabled() && !b->isEnabled() && d->isEnabled());
    c->click();  // untick C while D is unticked: A and B come back
    QVERIFY(a->isEnabled() && b->isEnabled());
    QVERIFY(!fixture.Find<QCheckBox>("选择框_金2")->isEnabled());
    QVERIFY(fixture.Find<QCheckBox>("选择框_金2")->isChecked());  // ticks stay
    a->click();
    QVERIFY(!c->isEnabled() && !d->isEnabled());
    QVERIFY(fixture.Find<QCheckBox>("选择框_土0")->isEnabled());
    b->click();
    a->click();  // B still ticked: C and D stay disabled
    QVERIFY(!c->isEnabled() && !d->isEnabled());
    b->click();
    QVERIFY(c->isEnabled() && d->isEnabled());
}

void GenerationControlsTest::TheGenerationCharDialogAcceptsOneKnownCharacter() {
    WindowFixture fixture;
    fixture.Open();
    auto* label = fixture.Find<QLabel>("标签_设置辈份");
    auto open_dialog = [&] {
        QTest::mouseClick(label, Qt::LeftButton);
        QWidget* dialog = nullptr;
        [&] { QTRY_VERIFY((dialog = fixture.Find<QWidget>("设置辈份窗口")) != nullptr); }();
        return dialog;
    };
    QWidget* dialog = open_dialog();
    QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("单选框_不设置辈份"))->isChecked());
    dialog->findChild<QRadioButton*>(QStringLiteral("单选框_设置第二个字"))->click();
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("编辑框_第二个字"));
    QCOMPARE(box->text(), QStringLiteral("志"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("按钮_辈份确定"));
    const struct {
        const char* typed;
        const char* message;
    } kRefused[] = {
        {"", "请输入所设定的第二个字"}, {"志国", "只能输入一个汉字"}, {"a", "“a”不是汉字"}};
    for (const auto& refused : kRefused) {
        box->setText(QString::fromUtf8(refused.typed));
        ok->click();
        QCOMPARE(AnswerMessage(), QString::fromUtf8(refused.message));
        QVERIFY(dialog->isVisible());
    }
    box->setText(QStringLiteral("志"));
    ok->click();
    QTRY_VERIFY(fixture.Find<QWidget>("设置辈份窗口") == nullptr);
    // Red: the skins colour the label by this state (see skins_test).
    QCOMPARE(label->property("generationChar").toString(), QStringLiteral("set"));
    QCOMPARE(fixture.window().generation().generation_char().kind,
             qinghe::GenerationCharKind::kSecond);

    dialog = open_dialog();  // the setting shows; the box starts with 志 again
    QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("单选框_设置第二个字"))->isChecked());
    dialog->findChild<QPushButton*>(QStringLiteral("按钮_辈份取消"))->click();
    QTRY_VERIFY(fixture.Find<QWidget>("设置辈份窗口") == nullptr);
    QCOMPARE(label->property("generationChar").toString(), QStringLiteral("none"));  // grey
    QCOMPARE(fixture.window().generation().generation_char().kind,
             qinghe::GenerationCharKind::kNone);
}

void GenerationControlsTest::AGenerationCharacterFixesTheSecondPlace() {
    Naming naming;
    QTest::mouseClick(naming.fixture.Find<QLabel>("标签_设置辈份"), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = naming.fixture.Find<QWidget>("设置辈份窗口")) != nullptr);
    dialog->findChild<QRadioButton*>(QStringLiteral("单选框_设置第二个字"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("按钮_辈份确定"))->click();
    naming.Button("按钮_起名")->click();
    QCOMPARE(AnswerMessage(), QStringLiteral("设定辈份后,产生的名字较少,所以系统将显示全部名字"));
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);
    QAbstractItemModel* list = naming.List("超级列表框_高分起名");
    QVERIFY(list->rowCount() > 100);
    for (int row = 0; row < list->rowCount(); row += 13)
        QVERIFY(naming.Cell("超级列表框_高分起名", row, 1).startsWith(QStringLiteral("李志")));
}

void GenerationControlsTest::AStoppedRunLeavesItsPageUsable() {
    Naming naming("李", "单选框_超吉起名");
    naming.Button("按钮_起名")->click();
    naming.Button("按钮_超吉生成")->click();
    QVERIFY(naming.Running());
    // Another page's run stops this one wherever it is.
    naming.fixture.window().ToolbarClicked(0);
    naming.fixture.Find<QRadioButton>("单选框_组合起名")->click();
    naming.Button("按钮_起名")->click();
    naming.fixture.Find<QPlainTextEdit>("编辑框_组合的字")->setPlainText(QStringLiteral("明华"));
    naming.Button("按钮_组合起名")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);
    QVERIFY(naming.Button("按钮_超吉生成")->isEnabled());
    QCOMPARE(naming.Button("按钮_超吉暂停")->text(), QStringLiteral("暂停"));
    QAbstractItemModel* super = naming.List("超级列表框_超吉起名");
    for (int row = 0; row < super->rowCount(); row += 101)  // no empty placeholder rows left
        QVERIFY(!naming.Cell("超级列表框_超吉起名", row, 1).isEmpty());
    QVERIFY(!naming.fixture.Find<QWidget>("等待窗口")->isVisible());
    QVERIFY(naming.fixture.Find<QAction>("菜单_模式选择")->isEnabled());
    QTRY_COMPARE(naming.List("超级列表框_组合列表")->rowCount(), 4);
}

void GenerationControlsTest::TheEnglishPageChecksItsBoxes() {
    WindowFixture fixture;
    fixture.Open();
    auto* generate = fixture.Find<QPushButton>("按钮_英文起名");
    generate->click();
    QCOMPARE(AnswerMessage(), QStringLiteral("请输入姓氏"));
    TypeChinese(fixture.Find<QLineEdit>("编辑框_英文姓氏"), QStringLiteral("李"));
    generate->click();
    QCOMPARE(AnswerMessage(), QStringLiteral("请输入名字"));
    QVERIFY(!fixture.window().generation().running());
}

void GenerationControlsTest::PressingGenerateTwiceListsEachNameOnce() {
    Naming naming("李", "单选框_组合起名");
    naming.Button("按钮_起名")->click();
    naming.fixture.Find<QPlainTextEdit>("编辑框_组合的字")->setPlainText(QStringLiteral("明华志"));
    naming.Button("按钮_组合起名")->click();
    naming.Button("按钮_组合起名")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!naming.Running(), 10000);
    QTRY_COMPARE(naming.List("超级列表框_组合列表")->rowCount(), 9);
}

void GenerationControlsTest::ClosingDuringARunOrWhilePausedEndsCleanly() {
    for (bool pause : {false, true}) {
        Naming naming("李", "单选框_超吉起名");
        naming.Button("按钮_起名")->click();
        naming.Button("按钮_超吉生成")->click();
        if (pause) {
            QTRY_VERIFY_WITH_TIMEOUT(naming.Button("按钮_超吉暂停")->isEnabled(), 10000);
            naming.Button("按钮_超吉暂停")->click();
        }
        naming.fixture.Close();  // returns: the run ends, nothing hangs
    }
}

void GenerationControlsTest::TheUnsuitableBoxLeavesOutOrListsUnfitNames() {
    qinghe::test::FixtureDatabase content = qinghe::test::WindowPoolFixture();
    content.AddRow("QH_不宜用字", {std::int64_t{1}, std::string("字"), std::string("孤"),
                                   std::string("贬义"), std::string("孤单"), std::string("gu1")});
    for (bool avoid : {true, false}) {
        WindowFixture fixture(content);
        fixture.Open();
        TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
        fixture.Find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);
        auto* box = fixture.Find<QCheckBox>("选择框_避开不宜用字");
        QVERIFY(box->isChecked());  // on at the first start
        box->setChecked(avoid);
        fixture.Find<QRadioButton>("单选框_组合起名")->click();
        fixture.Find<QPushButton>("按钮_起名")->click();
        fixture.Find<QPlainTextEdit>("编辑框_组合的字")->setPlainText(QStringLiteral("明孤"));
        fixture.Find<QPushButton>("按钮_组合起名")->click();
        QTRY_VERIFY(!fixture.window().generation().running());
        // 明明 alone, or all four pairs of 明 and 孤.
        QTRY_COMPARE(fixture.Find<QTableView>("超级列表框_组合列表")->model()->rowCount(),
                     avoid ? 1 : 4);
        if (avoid) continue;
        // The choice is kept: the next start shows the box unticked.
        QTRY_VERIFY(fixture.SettingsText().find("避开不宜用字=0") != std::string::npos);
        fixture.Close();
        WindowFixture again(content, fixture.SettingsText());
        again.Open();
        QVERIFY(!again.Find<QCheckBox>("选择框_避开不宜用字")->isChecked());
    }
}

void GenerationControlsTest::TheSourceShowsInItsColumnAndOnTheName() {
    Naming naming;
    auto* model = static_cast<qinghe::ui::ResultListModel*>(naming.List("超级列表框_高分起名"));
    model->AppendPlaceholders(2);
    qinghe::NameCandidate with_source, without;
    with_source.name = qinghe::Utf8ToGbk("李鹿鸣");
    with_source.quality.source = qinghe::Utf8ToGbk("出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。");
    without.name = qinghe::Utf8ToGbk("李子涵");
    model->Fill(0, {&with_source, 1});
    model->Fill(1, {&without, 1});
    const QString source = QStringLiteral("出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。");
    QCOMPARE(naming.Cell("超级列表框_高分起名", 0, 9), source);
    QCOMPARE(model->data(model->index(0, 1), Qt::ToolTipRole).toString(), source);
    QCOMPARE(model->data(model->index(0, 9), Qt::ToolTipRole).toString(), source);
    QCOMPARE(naming.Cell("超级列表框_高分起名", 1, 9), QString());
    QVERIFY(!model->data(model->index(1, 1), Qt::ToolTipRole).isValid());
}

QTEST_MAIN(GenerationControlsTest)
#include "generation_controls_test.moc"
