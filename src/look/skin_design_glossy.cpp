// "Glossy": the classic look of skinned programs: shaded window, glossy
// split-gradient bars and buttons, round corners everywhere.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kInk = HexRgb(0x1A1C1E);

SkinColours Colours(const SkinPalette& p) {
    const Rgb top = Mix(kWhite, p.pale, 0.45);
    const Rgb bottom = Mix(p.pale, p.main, 0.12);
    const Rgb gloss_low = Mix(p.pale, p.main, 0.3);
    SkinColours c;
    c.window = {kInk, top, bottom};
    c.panel = Plain(kInk, Mix(kWhite, p.pale, 0.35));
    c.group_title = {p.deep, top, bottom};
    c.input = Plain(kInk, kWhite);
    c.alternate_row = Plain(kInk, Mix(kWhite, p.pale, 0.65));
    c.selected = {kWhite, Mix(p.deep, p.main, 0.3), p.deep};
    c.button = {kInk, kWhite, gloss_low};
    c.button_hover = {kInk, kWhite, Mix(p.pale, p.main, 0.45)};
    c.button_pressed = {kWhite, Mix(p.deep, p.main, 0.2), p.deep};
    c.tool_bar = {kInk, kWhite, gloss_low};
    c.tool_button_hover = {kWhite, Mix(p.deep, p.main, 0.3), p.deep};
    c.menu_bar = {kInk, kWhite, Mix(kWhite, p.pale, 0.8)};
    c.menu = Plain(kInk, kWhite);
    c.status_bar = {kInk, Mix(kWhite, p.pale, 0.8), gloss_low};
    c.tab = {kInk, kWhite, gloss_low};
    c.tab_selected = Plain(p.deep, kWhite);
    c.header = {kInk, kWhite, gloss_low};
    c.tooltip = Plain(kInk, HexRgb(0xFFFBE6));
    c.document = Plain(kInk, kWhite);
    c.link = p.deep;
    c.marked = HexRgb(0xB71C1C);
    c.muted = HexRgb(0x57606A);
    c.disabled = HexRgb(0x9AA0A6);
    c.border = Mix(p.main, kWhite, 0.35);
    c.control = Mix(p.main, p.deep, 0.5);
    c.accent = Mix(p.main, p.deep, 0.5);
    c.scroll_track = Mix(kWhite, p.pale, 0.6);
    c.scroll_handle = Mix(p.main, p.deep, 0.55);
    return c;
}

constexpr std::string_view kRules = R"(
QMainWindow, QDialog, QMessageBox {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @window.bg@, stop: 1 @window.end@);
}
QTabWidget::pane {
    background: transparent;
    border: none;
}
QMenuBar {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @menu_bar.bg@, stop: 1 @menu_bar.end@);
}
QMenuBar::item:selected, QMenuBar::item:pressed, QMenu::item:selected {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @selected.bg@, stop: 1 @selected.end@);
    border-radius: 4px;
}
QMenu {
    border-radius: 6px;
    padding: 4px;
}
QToolBar {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @tool_bar.bg@, stop: 0.48 @tool_bar.bg@,
        stop: 0.52 @tool_bar.end@, stop: 1 @tool_bar.end@);
    border-bottom: 1px solid @border@;
    padding: 4px 8px;
}
QToolBar QToolButton {
    border-radius: 10px;
    padding: 4px 10px;
}
QToolBar QToolButton:hover, QToolBar QToolButton:pressed {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @tool_button_hover.bg@,
        stop: 1 @tool_button_hover.end@);
    border: 1px solid @tool_button_hover.end@;
}
QStatusBar {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @status_bar.bg@, stop: 1 @status_bar.end@);
    border-top: 1px solid @border@;
}
QPushButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button.bg@, stop: 0.48 @button.bg@,
        stop: 0.52 @button.end@, stop: 1 @button.end@);
    border-radius: 9px;
    padding: 4px 16px;
}
QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button_hover.bg@,
        stop: 0.48 @button_hover.bg@, stop: 0.52 @button_hover.end@, stop: 1 @button_hover.end@);
}
QPushButton:pressed, QPushButton:checked {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button_pressed.bg@,
        stop: 1 @button_pressed.end@);
}
QGroupBox {
    border-radius: 9px;
}
QGroupBox::title {
    font-weight: bold;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox, QProgressBar {
    border-radius: 6px;
}
QAbstractItemView {
    selection-background-color: @selected.end@;
}
QHeaderView::section {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @header.bg@, stop: 0.48 @header.bg@,
        stop: 0.52 @header.end@, stop: 1 @header.end@);
}
QTabBar::tab {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @tab.bg@, stop: 1 @tab.end@);
    border-top-left-radius: 8px;
    border-top-right-radius: 8px;
}
QTabBar::tab:selected {
    background: @tab_selected.bg@;
}
QProgressBar::chunk {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @selected.bg@, stop: 1 @selected.end@);
    border-radius: 5px;
}
QScrollBar::handle {
    border-radius: 5px;
}
qinghe--ui--WaitingBox > QFrame {
    border-radius: 12px;
}
)";

}  // namespace

DesignRecipe Glossy() {
    return {"glossy", &Colours, kRules};
}

}  // namespace qinghe::designs
