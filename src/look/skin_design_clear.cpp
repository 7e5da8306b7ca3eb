// "Clear": light pages with a tint of the palette, a deep-coloured tool bar,
// white edit boxes and gently shaded buttons.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kBlack = HexRgb(0x000000);
constexpr Rgb kInk = HexRgb(0x1F2328);

SkinColours Colours(const SkinPalette& p) {
    const Rgb window = Mix(kWhite, p.pale, 0.6);
    SkinColours c;
    c.window = Plain(kInk, window);
    c.panel = Plain(kInk, Mix(kWhite, p.pale, 0.3));
    c.group_title = Plain(p.deep, window);
    c.input = Plain(kInk, kWhite);
    c.alternate_row = Plain(kInk, Mix(kWhite, p.pale, 0.75));
    c.selected = Plain(kWhite, p.deep);
    c.button = {kInk, kWhite, Mix(kWhite, p.pale, 0.9)};
    c.button_hover = Plain(kInk, p.pale);
    c.button_pressed = Plain(kWhite, p.deep);
    c.tool_bar = {kInk, kWhite, Mix(kWhite, p.pale, 0.85)};
    c.tool_button_hover = Plain(kWhite, p.deep);
    c.menu_bar = Plain(kWhite, p.deep);
    c.menu = Plain(kInk, kWhite);
    c.status_bar = Plain(p.deep, Mix(kWhite, p.pale, 0.9));
    c.tab = Plain(HexRgb(0x4A4F55), Mix(kWhite, p.pale, 0.8));
    c.tab_selected = Plain(p.deep, kWhite);
    c.header = Plain(p.deep, p.pale);
    c.tooltip = Plain(kWhite, HexRgb(0x2B2F33));
    c.document = Plain(kInk, kWhite);
    c.link = p.deep;
    c.marked = HexRgb(0xC62828);
    c.muted = HexRgb(0x5F6368);
    c.disabled = HexRgb(0x9AA0A6);
    c.border = Mix(p.main, kWhite, 0.55);
    c.control = Mix(p.main, p.deep, 0.5);
    c.accent = Mix(p.main, p.deep, 0.5);
    c.scroll_track = window;
    c.scroll_handle = Mix(p.main, kBlack, 0.15);
    return c;
}

constexpr std::string_view kRules = R"(
QMenuBar {
    padding: 1px 4px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background-color: @menu.bg@;
    color: @menu.text@;
    border-radius: 3px;
}
QToolBar {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @tool_bar.bg@, stop: 1 @tool_bar.end@);
    border-bottom: 1px solid @border@;
    padding: 4px 8px;
}
QToolBar QToolButton {
    border-radius: 4px;
    padding: 4px 10px;
}
QPushButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button.bg@, stop: 1 @button.end@);
    border-radius: 4px;
}
QPushButton:hover {
    background: @button_hover.bg@;
}
QPushButton:pressed, QPushButton:checked {
    background: @button_pressed.bg@;
}
QGroupBox {
    border-radius: 6px;
}
QGroupBox::title {
    font-weight: bold;
}
QHeaderView::section {
    font-weight: bold;
}
QTabBar::tab {
    border-top-left-radius: 4px;
    border-top-right-radius: 4px;
}
QStatusBar {
    border-top: 1px solid @border@;
}
)";

}  // namespace

DesignRecipe Clear() {
    return {"clear", &Colours, kRules};
}

}  // namespace qinghe::designs
