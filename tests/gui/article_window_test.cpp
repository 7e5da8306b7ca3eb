// The article reader as a parent meets it: every article menu item opens its
// category, one window serves every choice, titles come in file order, and
// the toolbar goes back and forth.
#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <map>

#include "app/ui/main_menus.h"
#include "generation/ui/result_list_view.h"
#include "gui/support/window_fixture.h"
#include "reading/ui/article_window.h"
#include "reading/ui/reading_view.h"

using qinghe::test::FixtureDatabase;
using qinghe::test::WindowFixture;
using qinghe::ui::ArticleWindow;

namespace {

// Every article item of the two menus, by caption, with its table.
std::map<QString, QString> ArticleItems(QMainWindow& window) {
    std::map<QString, QString> items;
    const std::pair<const char*, const char*> kMenus[] = {{"育儿知识", "育儿百科"},
                                                          {"算命风水", "算命风水"}};
    for (const auto& [menu_name, table] : kMenus) {
        auto* menu = window.menuBar()->findChild<QMenu*>(QString::fromUtf8(menu_name));
        for (QAction* action : menu->findChildren<QAction*>()) {
            if (action->isSeparator() || action->menu() != nullptr || action->text().isEmpty())
                continue;
            if (!action->objectName().startsWith(QStringLiteral("菜单_"))) continue;
            items[action->text()] = QString::fromUtf8(table);
        }
    }
    return items;
}

void AddArticle(FixtureDatabase& content, const QString& table, int id, const QString& category,
                const QString& title, const QString& body) {
    content.AddRow((QStringLiteral("QH_") + table).toStdString(),
                   {std::int64_t{id}, std::string("c"), category.toStdString(), title.toStdString(),
                    body.toStdString()});
}

// One article per category of the window's menus, titled after the
// category and its table, and three 胎教 articles whose IDs run backwards.
FixtureDatabase ArticleFixture(QMainWindow& menus_of) {
    FixtureDatabase content = qinghe::test::WindowPoolFixture();
    int id = 100;
    for (const auto& [category, table] : ArticleItems(menus_of))
        AddArticle(content, table, id++, category, table + QStringLiteral("：") + category,
                   QStringLiteral("<p>") + category + QStringLiteral("的正文</p>"));
    AddArticle(content, QStringLiteral("育儿百科"), 3, QStringLiteral("胎教"),
               QStringLiteral("第二篇"), QStringLiteral("<p>第二篇正文</p>"));
    AddArticle(content, QStringLiteral("育儿百科"), 2, QStringLiteral("胎教"),
               QStringLiteral("第三篇 \"引号\""), QStringLiteral("<p>第三篇正文</p>"));
    return content;
}

QStringList Titles(ArticleWindow* window) {
    QStringList titles;
    QAbstractItemModel* model = window->list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

void Choose(WindowFixture& fixture, const char* category) {
    fixture.window()
        .findChild<QAction*>(QStringLiteral("菜单_") + QString::fromUtf8(category))
        ->trigger();
}

// The fixture's categories come from the menus on a bare window of their
// own, so the database is written before the window under test opens.
FixtureDatabase MenuFixture() {
    QMainWindow bare;
    qinghe::ui::MainMenus menus(&bare);
    return ArticleFixture(bare);
}

}  // namespace

class ArticleWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { content_ = MenuFixture(); }
    void EveryMenuItemOpensItsOwnCategory();
    void OneWindowServesEveryChoice();
    void TitlesComeInFileOrderAndEachShowsItsBody();
    void TheToolbarGoesBackAndForth();
    void TheListKeepsItsWidthAndThePageTakesTheRest();

  private:
    FixtureDatabase content_;
};

void ArticleWindowTest::EveryMenuItemOpensItsOwnCategory() {
    WindowFixture fixture(content_);
    fixture.Open();
    const std::map<QString, QString> items = ArticleItems(fixture.window());
    QCOMPARE(items.size(), size_t{45});
    QCOMPARE(items.at(QStringLiteral("起名知识")), QStringLiteral("算命风水"));
    QCOMPARE(items.at(QStringLiteral("0-1岁百科")), QStringLiteral("育儿百科"));
    for (const auto& [category, table] : items) {
        if (category == QStringLiteral("胎教")) continue;
        fixture.window().findChild<QAction*>(QStringLiteral("菜单_") + category)->trigger();
        ArticleWindow* reader = fixture.window().article_window();
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->windowTitle(), category);
        QCOMPARE(Titles(reader), QStringList{table + QStringLiteral("：") + category});
        QVERIFY2(reader->view()->toPlainText().contains(category + QStringLiteral("的正文")),
                 qPrintable(category));
    }
}

void ArticleWindowTest::OneWindowServesEveryChoice() {
    WindowFixture fixture(content_);
    fixture.Open();
    Choose(fixture, "胎教");
    ArticleWindow* first = fixture.window().article_window();
    QVERIFY(first != nullptr && first->isVisible());
    QCOMPARE(first->objectName(), QStringLiteral("文章阅读窗口"));
    QCOMPARE(first->size(), QSize(876, 534));
    Choose(fixture, "起名知识");
    QCOMPARE(fixture.window().article_window(), first);
    QCOMPARE(first->windowTitle(), QStringLiteral("起名知识"));
    // 退出 closes it; the next choice opens a new one.
    first->findChild<QAction*>(QStringLiteral("工具条1_退出"))->trigger();
    QTRY_VERIFY(fixture.window().article_window() == nullptr);
    Choose(fixture, "胎教");
    QVERIFY(fixture.window().article_window() != nullptr);
    QVERIFY(fixture.window().isEnabled());  // the main window stays usable
}

void ArticleWindowTest::TitlesComeInFileOrderAndEachShowsItsBody() {
    WindowFixture fixture(content_);
    fixture.Open();
    Choose(fixture, "胎教");
    ArticleWindow* reader = fixture.window().article_window();
    QCOMPARE(Titles(reader),
             (QStringList{QStringLiteral("育儿百科：胎教"), QStringLiteral("第二篇"),
                          QStringLiteral("第三篇 \"引号\"")}));
    QCOMPARE(reader->list()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("文章标题[点击阅读]"));
    QCOMPARE(reader->list()->currentIndex().row(), 0);
    reader->list()->setCurrentIndex(reader->list()->model()->index(2, 0));
    const QString shown = reader->view()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("第三篇 \"引号\"")) &&
                 shown.contains(QStringLiteral("第三篇正文")),
             qPrintable(shown));
    QCOMPARE(reader->view()->contextMenuPolicy(), Qt::NoContextMenu);
}

void ArticleWindowTest::TheToolbarGoesBackAndForth() {
    WindowFixture fixture(content_);
    fixture.Open();
    Choose(fixture, "胎教");
    ArticleWindow* reader = fixture.window().article_window();
    auto action = [reader](const char* caption) {
        return reader->findChild<QAction*>(QStringLiteral("工具条1_") + QString::fromUtf8(caption));
    };
    QVERIFY(!action("后退")->isEnabled());
    reader->list()->setCurrentIndex(reader->list()->model()->index(1, 0));
    reader->list()->setCurrentIndex(reader->list()->model()->index(2, 0));
    action("后退")->trigger();
    QCOMPARE(reader->list()->currentIndex().row(), 1);
    action("后退")->trigger();
    QCOMPARE(reader->list()->currentIndex().row(), 0);
    QVERIFY(!action("后退")->isEnabled());
    action("前进")->trigger();
    QCOMPARE(reader->list()->currentIndex().row(), 1);
    QVERIFY(reader->view()->toPlainText().contains(QStringLiteral("第二篇正文")));
    action("首页")->trigger();
    QCOMPARE(reader->list()->currentIndex().row(), 0);
    QVERIFY(!action("前进")->isEnabled());  // a new visit ends the way forward
}

void ArticleWindowTest::TheListKeepsItsWidthAndThePageTakesTheRest() {
    WindowFixture fixture(content_);
    fixture.Open();
    Choose(fixture, "胎教");
    ArticleWindow* reader = fixture.window().article_window();
    for (const QSize size : {QSize(800, 500), QSize(1200, 700)}) {
        reader->resize(size);
        QTRY_COMPARE(reader->size(), size);
        QTRY_COMPARE(reader->list()->width(), 232);
        QVERIFY(reader->view()->x() > reader->list()->x() + 232);
        QVERIFY(reader->view()->geometry().right() >= reader->width() - 10);
        QCOMPARE(reader->view()->height(), reader->list()->height());
    }
}

QTEST_MAIN(ArticleWindowTest)
#include "article_window_test.moc"
