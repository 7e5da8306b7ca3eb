// "Contrast": black surfaces, white text, strong two-pixel frames and a
// bright shade of the palette for the selection, focus and titles.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kBlack = HexRgb(0x000000);

SkinColours Colours(const SkinPalette& p) {
    const Rgb bright = Mix(p.main, kWhite, 0.45);
    const Rgb raised = HexRgb(0x141414);
    SkinColours c;
    c.window = Plain(kWhite, kBlack);
    c.panel = Plain(kWhite, kBlack);
    c.group_title = Plain(bright, kBlack);
    c.input = Plain(kWhite, kBlack);
    c.alternate_row = Plain(kWhite, HexRgb(0x1C1C1C));
    c.selected = Plain(kBlack, bright);
    c.button = Plain(kWhite, raised);
    c.button_hover = Plain(kBlack, bright);
    c.button_pressed = Plain(kBlack, kWhite);
    c.tool_bar = Plain(kWhite, kBlack);
    c.tool_button_hover = Plain(kBlack, bright);
    c.menu_bar = Plain(kWhite, kBlack);
    c.menu = Plain(kWhite, kBlack);
    c.status_bar = Plain(kWhite, kBlack);
    c.tab = Plain(kWhite, raised);
    c.tab_selected = Plain(kBlack, bright);
    c.header = Plain(bright, raised);
    c.tooltip = Plain(kBlack, kWhite);
    c.document = Plain(kBlack, kWhite);
    c.link = Mix(p.deep, kBlack, 0.2);
    c.marked = HexRgb(0xFF6E6E);
    c.muted = HexRgb(0xD0D0D0);
    c.disabled = HexRgb(0x8A8A8A);
    c.border = kWhite;
    c.control = kWhite;
    c.accent = bright;
    c.scroll_track = kBlack;
    c.scroll_handle = HexRgb(0xC8C8C8);
    return c;
}

constexpr std::string_view kRules = R"(
QMenuBar {
    border-bottom: 2px solid @border@;
}
QMenu {
    border: 2px solid @border@;
}
QMenu::item:selected {
    font-weight: bold;
}
QToolBar {
    border-bottom: 2px solid @accent@;
    padding: 4px 6px;
}
QToolBar::separator {
    background: @border@;
    width: 2px;
}
QToolBar QToolButton {
    border: 2px solid transparent;
    border-radius: 0px;
}
QToolBar QToolButton:hover, QToolBar QToolButton:pressed {
    border: 2px solid @border@;
}
QStatusBar {
    border-top: 2px solid @accent@;
}
QGroupBox {
    border: 2px solid @border@;
    border-radius: 0px;
}
QGroupBox::title {
    font-weight: bold;
}
QTabWidget::pane {
    border: 2px solid @border@;
}
QTabBar::tab {
    border: 2px solid @border@;
    border-bottom: none;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox, QProgressBar {
    border: 2px solid @control@;
    border-radius: 0px;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border: 2px solid @accent@;
}
QComboBox::drop-down {
    border-left: 2px solid @control@;
}
QAbstractItemView, QTextBrowser {
    border: 2px solid @border@;
}
QHeaderView::section {
    font-weight: bold;
    border-right: 1px solid @border@;
    border-bottom: 2px solid @border@;
}
QPushButton {
    border: 2px solid @control@;
    border-radius: 0px;
    font-weight: bold;
}
QPushButton:focus, QPushButton:default {
    border: 2px solid @accent@;
}
QCheckBox::indicator, QRadioButton::indicator {
    border: 2px solid @control@;
    width: 12px;
    height: 12px;
}
QCheckBox::indicator {
    border-radius: 0px;
}
QCheckBox::indicator:checked, QRadioButton::indicator:checked {
    border-color: @accent@;
}
QScrollBar::handle {
    border-radius: 0px;
}
QToolTip {
    border: 2px solid @accent@;
}
)";

}  // namespace

DesignRecipe Contrast() {
    return {"contrast", &Colours, kRules};
}

}  // namespace qinghe::designs
