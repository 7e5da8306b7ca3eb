// The dictionary "汉字查询": opened from the toolbar window-modal without a
// nested event loop, the empty-box message, the page window with its
// caption, a second query in the same page window, typed spaces dropped.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/support/report_support.h"
#include "gui/support/window_fixture.h"
#include "reports/ui/dictionary_window.h"
#include "reports/ui/page_window.h"
#include "reports/ui/report_controls.h"
#include "reports/ui/report_view.h"

using qinghe::test::TypeChinese;
using qinghe::test::WindowFixture;
using qinghe::ui::DictionaryWindow;

namespace {

struct Dictionary {
    WindowFixture fixture{qinghe::test::ReportWindowFixture()};
    DictionaryWindow* window = nullptr;
    QLineEdit* box = nullptr;

    Dictionary() {
        fixture.Open();
        fixture.window().ToolbarClicked(8);
        window = fixture.window().reports().dictionary();
        if (window != nullptr) box = window->findChild<QLineEdit*>(QStringLiteral("编辑框1"));
    }
    void Query(const QString& text) {
        box->setText(text);
        window->findChild<QPushButton*>(QStringLiteral("按钮_查询"))->click();
    }
};

}  // namespace

class DictionaryWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void TheToolbarOpensItOverTheMainWindow();
    void AnEmptyBoxIsRefused();
    void ACharacterOpensItsPageWithItsCaption();
    void TwoCharactersGiveAnEmptyPageHeadedByBoth();
    void ASecondQueryUsesTheSamePageWindow();
    void ASpaceCannotBeTyped();
};

void DictionaryWindowTest::TheToolbarOpensItOverTheMainWindow() {
    Dictionary dictionary;
    QVERIFY(dictionary.window != nullptr);
    QTRY_VERIFY(dictionary.window->isVisible());
    QCOMPARE(dictionary.window->windowTitle(), QStringLiteral("汉字查询"));
    QCOMPARE(dictionary.window->windowModality(), Qt::WindowModal);
    QCOMPARE(dictionary.window->parentWidget(), &dictionary.fixture.window());
    QVERIFY(dictionary.box != nullptr);
    // A second click brings the same window forward.
    dictionary.fixture.window().ToolbarClicked(8);
    QCOMPARE(dictionary.fixture.window().reports().dictionary(), dictionary.window);
    dictionary.window->close();
    QTRY_VERIFY(dictionary.fixture.window().reports().dictionary() == nullptr);
}

void DictionaryWindowTest::AnEmptyBoxIsRefused() {
    Dictionary dictionary;
    dictionary.Query({});
    QCOMPARE(qinghe::test::AnswerMessage(), QStringLiteral("请输入文字"));
    QVERIFY(dictionary.window->page_window() == nullptr);
}

void DictionaryWindowTest::ACharacterOpensItsPageWithItsCaption() {
    Dictionary dictionary;
    dictionary.Query(QStringLiteral("喆"));
    qinghe::ui::PageWindow* page = dictionary.window->page_window();
    QVERIFY(page != nullptr && page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral(" 汉字[ 喆 ]的详细解释"));
    const QString text = page->view()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("zhé")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("同“哲”，多用于人名。")));
    QCOMPARE(page->view()->objectName(), QStringLiteral("网页浏览框1"));
    QCOMPARE(page->view()->contextMenuPolicy(), Qt::NoContextMenu);
    // The page window stays usable beside the modal dictionary.
    QVERIFY(!page->isModal() && page->isWindow());
}

void DictionaryWindowTest::TwoCharactersGiveAnEmptyPageHeadedByBoth() {
    Dictionary dictionary;
    dictionary.Query(QStringLiteral("志强"));
    qinghe::ui::PageWindow* page = dictionary.window->page_window();
    QVERIFY(page != nullptr);
    QCOMPARE(page->windowTitle(), QStringLiteral(" 汉字[ 志强 ]的详细解释"));
    QVERIFY(page->view()->toPlainText().contains(QStringLiteral("志强")));
    QVERIFY(!page->view()->toPlainText().contains(QStringLiteral("zhì")));
}

void DictionaryWindowTest::ASecondQueryUsesTheSamePageWindow() {
    Dictionary dictionary;
    dictionary.Query(QStringLiteral("喆"));
    qinghe::ui::PageWindow* first = dictionary.window->page_window();
    dictionary.Query(QStringLiteral("李"));
    QCOMPARE(dictionary.window->page_window(), first);
    QCOMPARE(first->windowTitle(), QStringLiteral(" 汉字[ 李 ]的详细解释"));
    QVERIFY(first->view()->toPlainText().contains(QStringLiteral("lǐ")));
}

void DictionaryWindowTest::ASpaceCannotBeTyped() {
    Dictionary dictionary;
    TypeChinese(dictionary.box, QStringLiteral("张"));
    QTest::keyClick(dictionary.box, Qt::Key_Space);
    QCOMPARE(dictionary.box->text(), QStringLiteral("张"));
}

QTEST_MAIN(DictionaryWindowTest)
#include "dictionary_window_test.moc"
