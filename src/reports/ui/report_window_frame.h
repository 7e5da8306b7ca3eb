// What the two report windows (NameDetailWindow, PageWindow) share: the
// toolbar 工具条1 with 首页, 后退, 前进, 导出, 打印 and 退出 at positions 0,
// 2, 4, 6, 8 and 10 (separators between), the rule 分组框4 under it, the
// status bar 状态条1, and the window's first size.
#pragma once

class QAction;
class QMainWindow;
class QWidget;

namespace qinghe::ui {

struct ReportToolbar {
    QAction* home = nullptr;        // 首页: back to the window's first page
    QAction* back = nullptr;        // 后退: present, without effect (disabled)
    QAction* forward = nullptr;     // 前进: present, without effect (disabled)
    QAction* export_pdf = nullptr;  // 导出: the shown page as a PDF file
    QAction* print = nullptr;       // 打印: the shown page, after the print dialog
    QAction* exit = nullptr;        // 退出: closes the window
};

// Builds the frame around `content` (the tabs or the one view) and makes
// "退出" close the window; the window connects the other actions.
ReportToolbar BuildReportFrame(QMainWindow* window, QWidget* content);

}  // namespace qinghe::ui
