// Times the desktop program as a parent meets it, on the real name database:
// program start to a usable window, "开始起名" in the high-score mode to the
// sorted list on screen, a double click on a listed name to its detail window
// painted with all its pages written, the longest stall of the window thread
// during a super-lucky run with an open filter, and the peak memory after it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/window_timings
//   build/bench/window_timings --hold   (under X: keeps the filled list open,
//                                         for the README's screenshot)
//   build/bench/window_timings --hold-detail   (the same with the detail
//                                         window of the first name open)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "db/db_object.h"
#include "generation/ui/generation_controls.h"
#include "generation/ui/result_list_view.h"
#include "look/skin_changer.h"
#include "look/ui/style_sheet_skin_engine.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/report_controls.h"
#include "window_driving.h"

namespace {

using namespace qinghe::driving;

// Milliseconds since this process started (from /proc/self/stat).
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 1; i <= 22 && stat >> field; ++i) {
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) *
           1000.0;
}

void Name(qinghe::ui::MainWindow& window, const char* mode, const char* start) {
    Find<QRadioButton>(&window, mode)->click();
    Find<QPushButton>(&window, start)->click();
}

// The double click on row `row` of the high-score list (what the list sends
// for it) until the detail window has painted its name page: the analysis,
// the six page files, the record saved, the window shown. Milliseconds.
double OpenListedName(qinghe::ui::MainWindow& window, int row) {
    auto* list = Find<qinghe::ui::ResultListView>(&window, "超级列表框_高分起名");
    QElapsedTimer clock;
    clock.start();
    Q_EMIT list->rowActivated(row);
    // Drawn off screen, so the name page is laid out and painted whatever
    // the platform does with the window.
    (void)window.reports().detail_window()->grab();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const bool hold = argc > 1 && std::string(argv[1]) == "--hold";
    QApplication app(argc, argv);
    QTemporaryDir home;
    qinghe::DbObject db;
    qinghe::ui::MainWindow window(
        db, {(home.path() + QStringLiteral("/config.dat")).toStdString(), QINGHE_NAMEDATA_DB});
    // Timed and pictured as the program starts: in the default skin.
    qinghe::ui::StyleSheetSkinEngine skins;
    qinghe::AttachDefaultSkin(skins);
    window.show();
    double usable = 0;
    QTimer::singleShot(0, [&] { usable = SinceProcessStart(); });
    WaitFor([&] { return usable > 0 && window.database_loaded(); });
    std::printf("program start to a usable window: %.0f ms\n", usable);

    Find<QLineEdit>(&window, "编辑框_姓氏")->setText(QStringLiteral("李"));
    Find<QComboBox>(&window, "组合框_名字个数")->setCurrentIndex(1);
    auto* list = Find<QTableView>(&window, "超级列表框_高分起名");
    QElapsedTimer clock;
    clock.start();
    Name(window, "单选框_高分起名", "按钮_起名");
    WaitFor([&] { return !window.generation().running(); });
    list->repaint();
    std::printf("开始起名 (high score, boy, two characters) to %d sorted rows on screen: %lld ms\n",
                list->model()->rowCount(), static_cast<long long>(clock.elapsed()));
    if (hold) return QApplication::exec();

    const double first_open = OpenListedName(window, 0);
    if (argc > 1 && std::string(argv[1]) == "--hold-detail") {
        window.reports().detail_window()->move(40, 40);  // where the screenshot looks
        return QApplication::exec();
    }
    std::vector<double> opens;
    for (int row = 1; row <= 40; ++row)
        opens.push_back(OpenListedName(window, row));
    std::sort(opens.begin(), opens.end());
    std::printf(
        "double click on a listed name to its detail window shown, all pages written: "
        "first %.1f ms (window created), then median %.1f ms, slowest %.1f ms (40 names)\n",
        first_open, opens[opens.size() / 2], opens.back());
    window.reports().detail_window()->close();

    window.ToolbarClicked(0);
    Find<QRadioButton>(&window, "单选框_超吉起名")->click();
    Find<QPushButton>(&window, "按钮_起名")->click();
    qint64 longest_gap = 0, last_tick = 0;
    QElapsedTimer ticks;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = ticks.elapsed();
        longest_gap = std::max(longest_gap, now - last_tick);
        last_tick = now;
    });
    ticks.start();
    timer.start();
    clock.restart();
    Find<QPushButton>(&window, "按钮_超吉生成")->click();
    WaitFor([&] { return !window.generation().running(); });
    Find<QTableView>(&window, "超级列表框_超吉起名")->repaint();
    timer.stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "super-lucky run (open filter): %d rows in %lld ms; longest stall of the window "
        "thread: %lld ms\n",
        Find<QTableView>(&window, "超级列表框_超吉起名")->model()->rowCount(),
        static_cast<long long>(clock.elapsed()), static_cast<long long>(longest_gap));
    std::printf("peak memory: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
