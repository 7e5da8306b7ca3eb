// "Paper": warm, grained paper with ink-brown text, bold serif titles (the
// thin serif face would read poorly in body text), ruled double frames and
// bookmark tabs; the palette colours the titles, the selection and the
// seal-like accents.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kParchment = HexRgb(0xF3E9D2);
constexpr Rgb kInk = HexRgb(0x3B2F20);
constexpr Rgb kBrown = HexRgb(0x8A6D45);
constexpr Rgb kGrain = HexRgb(0x6B4E2A);  // the colour of paper-grain.png

SkinColours Colours(const SkinPalette& p) {
    const Rgb window = Mix(kParchment, p.pale, 0.25);
    const Rgb sheet = Mix(HexRgb(0xFFFAF0), p.pale, 0.15);
    const Rgb band = Mix(HexRgb(0xE8DAB9), p.pale, 0.2);
    SkinColours c;
    // The grain image darkens the paper by up to 9 % towards its brown.
    c.window = {kInk, window, Mix(window, kGrain, 0.09)};
    c.panel = Plain(kInk, Mix(window, sheet, 0.5));
    c.group_title = {p.deep, window, c.window.end};
    c.input = Plain(kInk, sheet);
    c.alternate_row = Plain(kInk, Mix(sheet, band, 0.45));
    c.selected = Plain(HexRgb(0xFFFDF6), p.deep);
    c.button = {kInk, sheet, band};
    c.button_hover = Plain(kInk, Mix(sheet, p.pale, 0.6));
    c.button_pressed = Plain(HexRgb(0xFFFDF6), p.deep);
    c.tool_bar = Plain(kInk, band);
    c.tool_button_hover = Plain(kInk, sheet);
    c.menu_bar = Plain(kInk, window);
    c.menu = Plain(kInk, sheet);
    c.status_bar = Plain(HexRgb(0x4E3D28), band);
    c.tab = Plain(HexRgb(0x4E3D28), band);
    c.tab_selected = Plain(p.deep, sheet);
    c.header = Plain(kInk, band);
    c.tooltip = Plain(HexRgb(0xFFFAF0), kInk);
    c.document = Plain(HexRgb(0x2B2118), HexRgb(0xFFFDF5));
    c.link = p.deep;
    c.marked = HexRgb(0xB3261E);
    c.muted = HexRgb(0x6B5A45);
    c.disabled = HexRgb(0xA8987F);
    c.border = Mix(kBrown, window, 0.45);
    c.control = kBrown;
    c.accent = p.deep;
    c.scroll_track = band;
    c.scroll_handle = Mix(kBrown, kInk, 0.2);
    return c;
}

constexpr std::string_view kRules = R"(
QMainWindow, QDialog, QMessageBox, QTabWidget::pane {
    background-image: url(:/qinghe/skins/paper-grain.png);
}
QGroupBox, QTabBar {
    font-family: "Noto Serif CJK SC", "Source Han Serif SC", "AR PL UMing CN", serif;
    font-weight: bold;
}
QMenuBar {
    border-bottom: 3px double @border@;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background-color: @menu.bg@;
    color: @menu.text@;
}
QToolBar {
    border-bottom: 3px double @control@;
    padding: 4px 8px;
}
QToolBar::separator {
    background: @control@;
}
QToolBar QToolButton:hover, QToolBar QToolButton:pressed {
    border: 1px solid @control@;
}
QGroupBox {
    border: 3px double @border@;
    border-radius: 2px;
}
QGroupBox::title {
    font-weight: bold;
}
QPushButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button.bg@, stop: 1 @button.end@);
    border-radius: 2px;
    padding: 4px 16px;
}
QPushButton:hover {
    background: @button_hover.bg@;
}
QPushButton:pressed, QPushButton:checked {
    background: @button_pressed.bg@;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox {
    border-radius: 0px;
    border-width: 0px 0px 1px 0px;
    border-style: solid;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border-bottom: 2px solid @accent@;
}
QPlainTextEdit, QTextEdit {
    border-width: 1px;
}
QTabBar::tab {
    border-top-left-radius: 8px;
    border-top-right-radius: 2px;
    padding: 5px 16px;
}
QTabBar::tab:selected {
    border-top: 3px solid @accent@;
}
QHeaderView::section {
    border-bottom: 3px double @control@;
}
QStatusBar {
    border-top: 3px double @border@;
}
QCheckBox::indicator, QRadioButton::indicator {
    border-color: @control@;
}
qinghe--ui--WaitingBox > QFrame {
    border: 4px double @accent@;
    border-radius: 2px;
}
)";

}  // namespace

DesignRecipe Paper() {
    return {"paper", &Colours, kRules};
}

}  // namespace qinghe::designs
