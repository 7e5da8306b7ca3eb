// Saves a picture of every page of the main window, filled as a parent would
// fill it (surname 李, a boy, two characters, each mode run once), on the
// real name database. For looking at the windows; not part of the tests.
//
//   QT_QPA_PLATFORM=offscreen build/bin/qinghe-page-shots OUT_DIR [SCALE]
//   (QT_SCALE_FACTOR=2 shows them as on a 200 % screen)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ui/main_window.h"
#include "db/db_object.h"
#include "generation/ui/generation_controls.h"
#include "generation/ui/result_list_view.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/report_controls.h"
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
    window.show();
    WaitFor([&] { return window.database_loaded(); });
    auto save = [&](const char* name) {
        Settle();
        window.grab().save(out.filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
    };
    auto run = [&](const char* mode, const char* start) {
        window.ToolbarClicked(0);
        Find<QRadioButton>(&window, mode)->click();
        Find<QPushButton>(&window, "按钮_起名")->click();
        if (start != nullptr) Find<QPushButton>(&window, start)->click();
        WaitFor([&] { return !window.generation().running(); });
    };

    save("page0_empty");
    Find<QLineEdit>(&window, "编辑框_姓氏")->setText(QStringLiteral("李"));
    Find<QComboBox>(&window, "组合框_名字个数")->setCurrentIndex(1);
    save("page0_filled");
    run("单选框_高分起名", nullptr);
    save("page1_high_score");
    run("单选框_超吉起名", "按钮_超吉生成");
    save("page9_super_lucky");
    run("单选框_经典起名", nullptr);
    save("page10_classic");
    Find<QPlainTextEdit>(&window, "编辑框_组合的字")->setPlainText(QStringLiteral("明华杰轩宇浩"));
    run("单选框_组合起名", "按钮_组合起名");
    save("page3_combination");
    run("单选框_起小名", "按钮_起小名");
    save("page4_nickname");
    Find<QLineEdit>(&window, "编辑框_英文名字")->setText(QStringLiteral("晓明"));
    run("单选框_起英文名", "按钮_英文起名");
    save("page5_english");
    window.ToolbarClicked(2);
    save("page6_birth_chart");
    window.findChild<QTabWidget*>(QStringLiteral("高级选择夹1"))->setCurrentIndex(2);
    save("page2");
    // A rated name on the scoring page, and two opened names in the records.
    window.ToolbarClicked(4);
    Find<QLineEdit>(&window, "编辑框_评分名字")->setText(QStringLiteral("志强"));
    Find<QPushButton>(&window, "按钮_评分")->click();
    save("page7_scoring");
    auto* high_score = Find<qinghe::ui::ResultListView>(&window, "超级列表框_高分起名");
    for (int row : {0, 1})
        Q_EMIT high_score->rowActivated(row);
    window.reports().detail_window()->close();
    window.ToolbarClicked(6);
    save("page8_records");
    return 0;
}
