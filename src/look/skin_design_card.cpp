// "Card": a soft grey-tinted ground with white cards for the groups, pill
// buttons and tabs, round edit boxes and a white tool bar.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kBlack = HexRgb(0x000000);
constexpr Rgb kInk = HexRgb(0x24292F);

SkinColours Colours(const SkinPalette& p) {
    const Rgb ground = Mix(HexRgb(0xEDEFF2), p.pale, 0.5);
    const Rgb field = Mix(HexRgb(0xF7F8FA), p.pale, 0.25);
    SkinColours c;
    c.window = Plain(kInk, ground);
    c.panel = Plain(kInk, kWhite);
    c.group_title = Plain(p.deep, ground);
    c.input = Plain(kInk, field);
    c.alternate_row = Plain(kInk, Mix(field, p.pale, 0.6));
    c.selected = Plain(p.deep, Mix(p.pale, p.main, 0.22));
    c.button = Plain(p.deep, Mix(p.pale, p.main, 0.12));
    c.button_hover = Plain(p.deep, Mix(p.pale, p.main, 0.25));
    c.button_pressed = Plain(kWhite, p.deep);
    c.tool_bar = Plain(kInk, kWhite);
    c.tool_button_hover = Plain(p.deep, p.pale);
    c.menu_bar = Plain(kInk, kWhite);
    c.menu = Plain(kInk, kWhite);
    c.status_bar = Plain(HexRgb(0x57606A), kWhite);
    c.tab = Plain(HexRgb(0x57606A), ground);
    c.tab_selected = Plain(kWhite, p.deep);
    c.header = Plain(p.deep, kWhite);
    c.tooltip = Plain(kWhite, Mix(kInk, p.deep, 0.3));
    c.document = Plain(kInk, kWhite);
    c.link = p.deep;
    c.marked = HexRgb(0xC62828);
    c.muted = HexRgb(0x57606A);
    c.disabled = HexRgb(0xA0A6AD);
    c.border = Mix(ground, kBlack, 0.08);
    c.control = Mix(p.main, p.deep, 0.45);
    c.accent = Mix(p.main, p.deep, 0.45);
    c.scroll_track = ground;
    c.scroll_handle = Mix(ground, kBlack, 0.45);
    return c;
}

constexpr std::string_view kRules = R"(
QMenuBar {
    padding: 2px 6px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    border-radius: 10px;
}
QMenu {
    border-radius: 10px;
    padding: 6px;
}
QMenu::item {
    border-radius: 7px;
}
QToolBar {
    border-bottom: 1px solid @border@;
    padding: 5px 10px;
    spacing: 6px;
}
QToolBar QToolButton {
    border-radius: 14px;
    padding: 5px 12px;
}
QStatusBar {
    border-top: 1px solid @border@;
}
QTabWidget::pane {
    border: none;
}
QTabBar::tab {
    border: none;
    border-radius: 12px;
    margin: 2px;
    padding: 5px 16px;
}
QGroupBox {
    border: 1px solid @border@;
    border-radius: 12px;
    margin-top: 1.6em;
    padding: 10px 8px 8px 8px;
}
QGroupBox::title {
    font-weight: bold;
    left: 6px;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox, QProgressBar {
    border-radius: 9px;
    padding: 3px 8px;
}
QComboBox::drop-down {
    border: none;
}
QAbstractItemView {
    border-radius: 10px;
}
QComboBox QAbstractItemView {
    border-radius: 0px;
}
QTextBrowser {
    border-radius: 10px;
}
QHeaderView::section {
    border: none;
    border-bottom: 1px solid @border@;
    font-weight: bold;
    padding: 5px 8px;
}
QPushButton {
    border: 1px solid transparent;
    border-radius: 14px;
    padding: 5px 20px;
}
QPushButton:focus, QPushButton:default {
    border: 1px solid @accent@;
}
QCheckBox::indicator {
    border-radius: 4px;
}
QScrollBar::handle {
    border-radius: 4px;
}
qinghe--ui--WaitingBox > QFrame {
    border: 1px solid @border@;
    border-top: 4px solid @accent@;
    border-radius: 12px;
}
)";

}  // namespace

DesignRecipe Card() {
    return {"card", &Colours, kRules};
}

}  // namespace qinghe::designs
