#include "reports/ui/report_window_frame.h"

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace qinghe::ui {
namespace {

// The designed size, kept within the screen (a small or 200 % screen).
void FirstSize(QMainWindow* window) {
    QSize size(876, 534);
    if (const QScreen* screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 40));
    window->resize(size);
}

}  // namespace

ReportToolbar BuildReportFrame(QMainWindow* window, QWidget* content) {
    QToolBar* bar = window->addToolBar(QStringLiteral("工具条1"));
    bar->setObjectName(QStringLiteral("工具条1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto add = [bar](const char* caption, const char* icon) {
        if (!bar->actions().isEmpty()) bar->addSeparator();
        QAction* action = bar->addAction(
            QIcon(QStringLiteral(":/qinghe/report/%1.svg").arg(QString::fromUtf8(icon))),
            QString::fromUtf8(caption));
        action->setObjectName(QStringLiteral("工具条1_") + QString::fromUtf8(caption));
        return action;
    };
    ReportToolbar actions;
    actions.home = add("首页", "home");
    actions.back = add("后退", "back");
    actions.forward = add("前进", "forward");
    actions.export_pdf = add("导出", "export");
    actions.print = add("打印", "print");
    actions.exit = add("退出", "exit");
    // The pages link nowhere, so there is no history to go back or forth in.
    actions.back->setEnabled(false);
    actions.forward->setEnabled(false);
    actions.export_pdf->setToolTip(QStringLiteral("把当前页保存为PDF文件"));
    QObject::connect(actions.exit, &QAction::triggered, window, &QWidget::close);

    // The rule under the toolbar, then the content filling the rest: the
    // content follows the window's size as it is resized.
    auto* central = new QWidget(window);
    auto* rule = new QFrame(central);
    rule->setObjectName(QStringLiteral("分组框4"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(rule);
    layout->addWidget(content, 1);
    window->setCentralWidget(central);
    window->statusBar()->setObjectName(QStringLiteral("状态条1"));
    FirstSize(window);
    return actions;
}

}  // namespace qinghe::ui
