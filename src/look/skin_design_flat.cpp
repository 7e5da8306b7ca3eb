// "Flat": solid deep-coloured menu bar and status bar, square corners, no
// frames around edit boxes but a rule under them, filled buttons.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kBlack = HexRgb(0x000000);
constexpr Rgb kInk = HexRgb(0x202124);

SkinColours Colours(const SkinPalette& p) {
    const Rgb window = Mix(HexRgb(0xF4F5F6), p.pale, 0.35);
    const Rgb darker = Mix(p.deep, kBlack, 0.25);
    SkinColours c;
    c.window = Plain(kInk, window);
    c.panel = Plain(kInk, window);
    c.group_title = Plain(p.deep, window);
    c.input = Plain(kInk, kWhite);
    c.alternate_row = Plain(kInk, Mix(kWhite, p.pale, 0.6));
    c.selected = Plain(kInk, Mix(p.pale, p.main, 0.3));
    c.button = Plain(kWhite, p.deep);
    c.button_hover = Plain(kWhite, darker);
    c.button_pressed = Plain(kWhite, Mix(p.deep, kBlack, 0.4));
    c.tool_bar = Plain(kInk, kWhite);
    c.tool_button_hover = Plain(kInk, p.pale);
    c.menu_bar = Plain(kWhite, p.deep);
    c.menu = Plain(kInk, kWhite);
    c.status_bar = Plain(kWhite, p.deep);
    c.tab = Plain(HexRgb(0x5F6368), window);
    c.tab_selected = Plain(p.deep, window);
    c.header = Plain(p.deep, kWhite);
    c.tooltip = Plain(kWhite, darker);
    c.document = Plain(kInk, kWhite);
    c.link = p.deep;
    c.marked = HexRgb(0xC5221F);
    c.muted = HexRgb(0x5F6368);
    c.disabled = HexRgb(0x9AA0A6);
    c.border = Mix(window, kBlack, 0.1);
    c.control = Mix(p.main, p.deep, 0.55);
    c.accent = Mix(p.main, p.deep, 0.55);
    c.scroll_track = window;
    c.scroll_handle = Mix(window, kBlack, 0.45);
    return c;
}

constexpr std::string_view kRules = R"(
QMenuBar::item {
    padding: 6px 12px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background-color: @menu.bg@;
    color: @menu.text@;
}
QMenu {
    border: none;
    border-top: 3px solid @accent@;
}
QToolBar {
    border-bottom: 1px solid @border@;
    padding: 6px 10px;
}
QToolBar QToolButton {
    border: none;
    border-radius: 0px;
    padding: 6px 10px;
}
QToolBar QToolButton:hover, QToolBar QToolButton:pressed {
    border-bottom: 3px solid @accent@;
}
QStatusBar {
    padding: 2px 6px;
}
QTabWidget::pane {
    border: none;
}
QTabBar::tab {
    border: none;
    border-bottom: 3px solid transparent;
    padding: 6px 16px;
}
QTabBar::tab:selected {
    border-bottom: 3px solid @accent@;
    font-weight: bold;
}
QGroupBox {
    border: none;
    border-top: 2px solid @accent@;
    border-radius: 0px;
    margin-top: 1.5em;
    padding: 8px 2px 2px 2px;
}
QGroupBox::title {
    font-weight: bold;
    left: 0px;
    padding: 0px 6px 0px 0px;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox, QProgressBar {
    border: none;
    border-bottom: 2px solid @control@;
    border-radius: 0px;
    padding: 3px 6px;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border-bottom: 2px solid @accent@;
    background-color: @alternate_row.bg@;
    color: @alternate_row.text@;
}
QComboBox::drop-down {
    border: none;
}
QAbstractItemView, QTextBrowser {
    border: none;
}
QHeaderView::section {
    border: none;
    border-bottom: 2px solid @accent@;
    font-weight: bold;
    padding: 5px 6px;
}
QPushButton {
    border: none;
    border-radius: 0px;
    padding: 6px 18px;
}
QPushButton:focus, QPushButton:default {
    border: none;
    border-bottom: 3px solid @control@;
}
QPushButton:disabled {
    background-color: @border@;
}
QCheckBox::indicator {
    border-radius: 0px;
    border-width: 2px;
}
QRadioButton::indicator {
    border-width: 2px;
}
QScrollBar::handle {
    border-radius: 0px;
}
qinghe--ui--WaitingBox > QFrame {
    border: none;
    border-top: 4px solid @accent@;
    border-radius: 0px;
}
)";

}  // namespace

DesignRecipe Flat() {
    return {"flat", &Colours, kRules};
}

}  // namespace qinghe::designs
