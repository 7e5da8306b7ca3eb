// Saves the main window in the given skins as the screen shows it, with a
// filled combination list, for the README's picture of the skins. Run it
// under an X server (tools/screenshots/skins_screenshot.sh uses Xvfb); not
// part of the tests.
//
//   build/bin/qinghe-skin-shots OUT_DIR ENTRY...   (entries of the skin table, 1 to 79)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ui/main_window.h"
#include "db/db_object.h"
#include "generation/ui/generation_controls.h"
#include "look/skin_table.h"
#include "look/ui/style_sheet_skin_engine.h"
#include "text/gbk.h"
#include "window_driving.h"

namespace {

using namespace qinghe::driving;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir home;
    qinghe::DbObject db;
    qinghe::ui::MainWindow window(
        db, {(home.path() + QStringLiteral("/config.dat")).toStdString(), QINGHE_NAMEDATA_DB});
    qinghe::ui::StyleSheetSkinEngine skins;
    qinghe::AttachDefaultSkin(skins);
    window.show();
    WaitFor([&] { return window.database_loaded(); });

    Find<QLineEdit>(&window, "编辑框_姓氏")->setText(QStringLiteral("李"));
    Find<QComboBox>(&window, "组合框_名字个数")->setCurrentIndex(1);
    Find<QPlainTextEdit>(&window, "编辑框_组合的字")
        ->setPlainText(QStringLiteral("明华杰俊涵宇轩浩然思雨欣怡"));
    Find<QRadioButton>(&window, "单选框_组合起名")->click();
    Find<QPushButton>(&window, "按钮_起名")->click();
    Find<QPushButton>(&window, "按钮_组合起名")->click();
    WaitFor([&] { return !window.generation().running(); });

    for (int i = 2; i < argc; ++i) {
        const int entry = QString::fromLocal8Bit(argv[i]).toInt();
        if (entry < 1 || entry > qinghe::kSkinCount) continue;
        skins.AttachSkin(*qinghe::SkinAt(entry).block);
        Settle(400);
        const QRect frame = window.frameGeometry();
        const QString name = QString::fromStdString(qinghe::GbkToUtf8(qinghe::SkinAt(entry).name));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(out.filePath(
                QStringLiteral("%1 %2.png").arg(entry, 2, 10, QLatin1Char('0')).arg(name)));
    }
    return 0;
}
