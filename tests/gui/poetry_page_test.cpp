// The poem page as a parent uses it: start the poetry mode, pick a poet and
// a poem, take its characters, tick some, and generate names from them.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "generation/ui/generation_controls.h"
#include "gui/support/window_fixture.h"
#include "reading/ui/poem_char_grid.h"

using qinghe::test::FixtureDatabase;
using qinghe::test::WindowFixture;

namespace {

// Thirty-one characters once the commas and full stops are gone.
const char* const kLongPoem =
    "山川湖海照煦涌，士琦游话渠裕意。也询己诗歇新圣，传暖凡睛肃描庄。港业于";

FixtureDatabase PoemFixture() {
    FixtureDatabase content = qinghe::test::WindowPoolFixture();
    auto poet = [&](int id, const char* name, int order) {
        content.AddRow("QH_Poet", {std::int64_t{id}, std::string(name), std::string("0"),
                                   std::int64_t{order}});
    };
    poet(1, "杜甫", 2);
    poet(2, "李白", 1);
    poet(3, "王维", 3);
    poet(4, "杜牧", 4);
    auto poem = [&](int id, const char* title, const char* author, const char* text,
                    const char* initials) {
        content.AddRow("QH_全唐诗", {std::int64_t{id}, std::string(title), std::string(author),
                                     std::string(text), std::string(initials), std::int64_t{0}});
    };
    poem(1, "静夜思", "李白", "床前明月光，疑是地上霜。", "明月");
    poem(2, "长句", "李白", kLongPoem, "山");
    poem(3, "问\"月\"", "李白", "山川何处？", "");
    poem(4, "春望", "杜甫", "国破山河在，城春草木深。", "春");
    poem(5, "静夜思", "杜牧", "同题而异文。", "");
    return content;
}

QStringList Utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

QStringList Column(QAbstractItemView* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, column).data().toString();
    return texts;
}

}  // namespace

class PoetryPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void StartingThePoetryModeListsPoetsAndTheFirstPoetsPoems();
    void EachPoemShowsItsOwnText();
    void TakingAPoemMakesOneBoxPerCharacter();
    void TheThreeButtonsSetTheTicks();
    void WithoutAPoemTheUserIsAskedForOne();
    void GenerateListsNamesFromTheTickedCharacters();
    void SearchBoxesNarrowTheLists();

  private:
    // Opens the window and starts the poetry mode with the surname 李.
    static void StartPoetry(WindowFixture& fixture);
    static void ChoosePoem(WindowFixture& fixture, int row);
    static qinghe::ui::PoemCharGrid* Grid(WindowFixture& fixture) {
        return fixture.Find<qinghe::ui::PoemCharGrid>("诗词字符表");
    }
};

void PoetryPageTest::StartPoetry(WindowFixture& fixture) {
    fixture.Open();
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
    fixture.Find<QRadioButton>("单选框_诗词起名")->click();
    fixture.Find<QPushButton>("按钮_起名")->click();
}

void PoetryPageTest::ChoosePoem(WindowFixture& fixture, int row) {
    auto* poems = fixture.Find<QAbstractItemView>("超级列表框_诗词残");
    poems->setCurrentIndex(poems->model()->index(row, 1));
}

void PoetryPageTest::StartingThePoetryModeListsPoetsAndTheFirstPoetsPoems() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹1")->currentIndex(), 2);
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹2")->currentIndex(), 0);
    auto* poets = fixture.Find<QAbstractItemView>("超级列表框_诗人列表");
    QCOMPARE(Column(poets, 1), Utf8List({"李白", "杜甫", "王维", "杜牧"}));
    QCOMPARE(Column(poets, 0), Utf8List({"1", "2", "3", "4"}));
    QCOMPARE(poets->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("诗人"));
    auto* poems = fixture.Find<QAbstractItemView>("超级列表框_诗词残");
    QCOMPARE(Column(poems, 1), Utf8List({"静夜思", "长句", "问\"月\""}));
    QCOMPARE(poems->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("诗词标题"));
    // The first poem is shown, a line ending after each full stop.
    const QString shown = fixture.Find<QTextBrowser>("网页浏览框1")->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("床前明月光，疑是地上霜。")), qPrintable(shown));
    QCOMPARE(fixture.Find<QTextBrowser>("网页浏览框1")->contextMenuPolicy(), Qt::NoContextMenu);

    // Another poet lists his own poems.
    poets->setCurrentIndex(poets->model()->index(1, 1));
    QCOMPARE(Column(poems, 1), Utf8List({"春望"}));
}

void PoetryPageTest::EachPoemShowsItsOwnText() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    auto* view = fixture.Find<QTextBrowser>("网页浏览框1");
    ChoosePoem(fixture, 2);  // a title with double quotes
    QVERIFY(view->toPlainText().contains(QStringLiteral("山川何处？")));
    // 杜牧's 静夜思 shares its title with 李白's, yet shows its own text.
    auto* poets = fixture.Find<QAbstractItemView>("超级列表框_诗人列表");
    poets->setCurrentIndex(poets->model()->index(3, 1));
    QVERIFY2(view->toPlainText().contains(QStringLiteral("同题而异文。")),
             qPrintable(view->toPlainText()));
}

void PoetryPageTest::TakingAPoemMakesOneBoxPerCharacter() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    ChoosePoem(fixture, 1);
    fixture.Find<QPushButton>("按钮2")->click();
    QCOMPARE(fixture.Find<QTabWidget>("高级选择夹2")->currentIndex(), 1);
    const auto& boxes = Grid(fixture)->check_boxes();
    QCOMPARE(boxes.size(), size_t{31});
    QCOMPARE(boxes[0]->text(), QStringLiteral("山"));
    QCOMPARE(boxes[7]->text(), QStringLiteral("士"));  // the comma has no box
    QVERIFY(boxes[0]->isChecked());                    // 山 is among the initials
    QVERIFY(!boxes[1]->isChecked());
    QVERIFY(boxes[0]->isVisible());
    // Rows of fifteen, 40 pixels apart across and 20 down.
    QCOMPARE(boxes[1]->pos() - boxes[0]->pos(), QPoint(40, 0));
    QCOMPARE(boxes[14]->pos(), boxes[0]->pos() + QPoint(14 * 40, 0));
    QCOMPARE(boxes[15]->pos(), boxes[0]->pos() + QPoint(0, 20));
    QCOMPARE(boxes[30]->pos(), boxes[0]->pos() + QPoint(0, 40));
}

void PoetryPageTest::TheThreeButtonsSetTheTicks() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    fixture.Find<QPushButton>("按钮2")->click();  // 静夜思: 床前明月光疑是地上霜
    auto ticks = [&] {
        QString marks;
        for (QCheckBox* box : Grid(fixture)->check_boxes())
            marks += box->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    };
    QCOMPARE(ticks(), QStringLiteral("..xx......"));
    fixture.Find<QPushButton>("按钮6")->click();  // 反选
    QCOMPARE(ticks(), QStringLiteral("xx..xxxxxx"));
    fixture.Find<QPushButton>("按钮6")->click();
    QCOMPARE(ticks(), QStringLiteral("..xx......"));
    fixture.Find<QPushButton>("按钮3")->click();  // 全选
    QCOMPARE(ticks(), QStringLiteral("xxxxxxxxxx"));
    fixture.Find<QPushButton>("按钮4")->click();  // 全清
    QCOMPARE(ticks(), QStringLiteral(".........."));
    // A tick the user sets is what the run reads.
    QTest::mouseClick(Grid(fixture)->check_boxes()[4], Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ticks(), QStringLiteral("....x....."));
    QVERIFY(Grid(fixture)->boxes()[4].ticked);
}

void PoetryPageTest::WithoutAPoemTheUserIsAskedForOne() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    fixture.Find<QPushButton>("按钮2")->click();
    auto* poets = fixture.Find<QAbstractItemView>("超级列表框_诗人列表");
    poets->setCurrentIndex(poets->model()->index(2, 1));  // 王维 has no poems here
    QCOMPARE(fixture.Find<QAbstractItemView>("超级列表框_诗词残")->model()->rowCount(), 0);
    fixture.Find<QPushButton>("按钮2")->click();
    QMessageBox* box = qinghe::test::OpenMessage();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QCOMPARE(qinghe::test::AnswerMessage(), QStringLiteral("请选择一首诗词"));
    // The boxes of the poem taken before are kept.
    QCOMPARE(Grid(fixture)->check_boxes().size(), size_t{10});
}

void PoetryPageTest::GenerateListsNamesFromTheTickedCharacters() {
    WindowFixture fixture(PoemFixture());
    fixture.Open();
    fixture.Find<QComboBox>("组合框_名字个数")->setCurrentIndex(1);  // 二字
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_姓氏"), QStringLiteral("李"));
    fixture.Find<QRadioButton>("单选框_诗词起名")->click();
    fixture.Find<QPushButton>("按钮_起名")->click();
    ChoosePoem(fixture, 1);
    fixture.Find<QPushButton>("按钮2")->click();
    fixture.Find<QPushButton>("按钮4")->click();  // 全清
    const auto& boxes = Grid(fixture)->check_boxes();
    boxes[0]->setChecked(true);  // 山
    boxes[1]->setChecked(true);  // 川
    fixture.Find<QPushButton>("按钮_诗词起名")->click();
    auto* names = fixture.Find<QAbstractItemView>("超级列表框_诗名列表");
    QTRY_COMPARE(fixture.Find<QTabWidget>("高级选择夹2")->currentIndex(), 2);
    QTRY_COMPARE(names->model()->rowCount(), 4);
    QTRY_VERIFY(!fixture.window().generation().running());
    QStringList listed = Column(names, 1);
    listed.sort();
    QCOMPARE(listed, Utf8List({"李山山", "李山川", "李川山", "李川川"}));
}

void PoetryPageTest::SearchBoxesNarrowTheLists() {
    WindowFixture fixture(PoemFixture());
    StartPoetry(fixture);
    auto* poets = fixture.Find<QAbstractItemView>("超级列表框_诗人列表");
    auto* poems = fixture.Find<QAbstractItemView>("超级列表框_诗词残");
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_查找诗人"), QStringLiteral("杜"));
    QCOMPARE(Column(poets, 1), Utf8List({"杜甫", "杜牧"}));
    // The first poet found is chosen and his poems listed.
    QCOMPARE(Column(poems, 1), Utf8List({"春望"}));

    fixture.Find<QLineEdit>("编辑框_查找诗人")->clear();
    poets->setCurrentIndex(poets->model()->index(0, 1));  // 李白
    qinghe::test::TypeChinese(fixture.Find<QLineEdit>("编辑框_查找诗词"), QStringLiteral("月"));
    QCOMPARE(Column(poems, 1), Utf8List({"问\"月\""}));
    QVERIFY(fixture.Find<QTextBrowser>("网页浏览框1")
                ->toPlainText()
                .contains(QStringLiteral("山川何处？")));
    fixture.Find<QPushButton>("按钮2")->click();
    QCOMPARE(Grid(fixture)->check_boxes().size(), size_t{5});  // 山川何处？
}

QTEST_MAIN(PoetryPageTest)
#include "poetry_page_test.moc"
