// The skins on the real windows: every skin applies cleanly, the images it
// names are compiled in, 更换皮肤 steps through the table from entry 1, and
// the ▽ label takes the skin's own red and grey.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <set>

#include "app/ui/mode_page.h"
#include "base/ui/clickable_label.h"
#include "gui/support/window_fixture.h"
#include "look/skin_changer.h"
#include "look/skin_table.h"
#include "look/ui/style_sheet_skin_engine.h"

using qinghe::test::WindowFixture;

namespace {

QString SheetOf(int position) {
    const std::string& sheet = qinghe::SkinAt(position).block->style_sheet;
    return QString::fromLatin1(sheet.data(), static_cast<qsizetype>(sheet.size()));
}

QColor ToQColor(qinghe::Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Collects what Qt says about style sheets while it lives.
class StyleSheetWarnings {
  public:
    StyleSheetWarnings() { previous_ = qInstallMessageHandler(&Record); }
    ~StyleSheetWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& said() {
        static QStringList messages;
        return messages;
    }

  private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QStringLiteral("style"), Qt::CaseInsensitive)) said().append(message);
    }
    QtMessageHandler previous_;
};

}  // namespace

class SkinsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup();
    void EverySkinAppliesToTheWindowWithoutAComplaint();
    void EveryImageASkinNamesIsCompiledIn();
    void TheDefaultSkinIsEntryFortyFour();
    void ChangeSkinStartsAtEntryOneAndStopsAtTheLast();
    void TheGenerationCharLabelTakesTheSkinsRedAndGrey();
};

void SkinsTest::cleanup() {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void SkinsTest::EverySkinAppliesToTheWindowWithoutAComplaint() {
    WindowFixture fixture;
    fixture.Open();
    qinghe::ui::StyleSheetSkinEngine engine;
    StyleSheetWarnings warnings;
    std::set<const qinghe::SkinBlock*> applied;
    for (const qinghe::SkinEntry& entry : qinghe::SkinTable()) {
        if (!applied.insert(entry.block).second) continue;
        engine.AttachSkin(*entry.block);
        // Drawing the window reads every rule that applies to it.
        QVERIFY(!fixture.window().grab().isNull());
    }
    QCOMPARE(applied.size(), 77u);
    QCOMPARE(StyleSheetWarnings::said(), QStringList());
}

void SkinsTest::EveryImageASkinNamesIsCompiledIn() {
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int images = 0;
    for (int position = 1; position <= qinghe::kSkinCount; ++position) {
        const QString sheet = SheetOf(position);
        for (const QRegularExpressionMatch& match : url.globalMatch(sheet)) {
            QVERIFY2(QFile::exists(match.captured(1)), qPrintable(match.captured(1)));
            ++images;
        }
    }
    QVERIFY(images > 0);
}

void SkinsTest::TheDefaultSkinIsEntryFortyFour() {
    qinghe::ui::StyleSheetSkinEngine engine;
    qinghe::AttachDefaultSkin(engine);
    QCOMPARE(qApp->styleSheet(), SheetOf(44));
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             ToQColor(qinghe::SkinAt(44).block->colours.window.background));
}

void SkinsTest::ChangeSkinStartsAtEntryOneAndStopsAtTheLast() {
    WindowFixture fixture;
    fixture.Open();
    qinghe::ui::StyleSheetSkinEngine engine;
    qinghe::AttachDefaultSkin(engine);
    auto* change = fixture.window().findChild<QAction*>(QStringLiteral("菜单_更换皮肤"));
    QVERIFY(change);
    change->trigger();
    QCOMPARE(qApp->styleSheet(), SheetOf(1));
    change->trigger();
    QCOMPARE(qApp->styleSheet(), SheetOf(2));
    for (int choice = 3; choice <= 79; ++choice)
        change->trigger();
    QCOMPARE(qApp->styleSheet(), SheetOf(79));
    change->trigger();
    change->trigger();
    QCOMPARE(qApp->styleSheet(), SheetOf(79));
    QCOMPARE(fixture.window().skins().counter(), 80);
}

void SkinsTest::TheGenerationCharLabelTakesTheSkinsRedAndGrey() {
    WindowFixture fixture;
    fixture.Open();
    auto* page = fixture.window().findChild<qinghe::ui::ModePage*>();
    QVERIFY(page);
    QLabel* label = page->generation_char_label();
    qinghe::ui::StyleSheetSkinEngine engine;
    for (int position : {1, 3, 4, 6, 44, 79}) {
        const qinghe::SkinColours& colours = qinghe::SkinAt(position).block->colours;
        engine.AttachSkin(*qinghe::SkinAt(position).block);
        page->ShowGenerationCharSet(true);
        QCOMPARE(label->palette().color(label->foregroundRole()), ToQColor(colours.marked));
        page->ShowGenerationCharSet(false);
        QCOMPARE(label->palette().color(label->foregroundRole()), ToQColor(colours.muted));
    }
}

QTEST_MAIN(SkinsTest)
#include "skins_test.moc"
