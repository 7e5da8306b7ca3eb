// "Night": dark surfaces tinted by the palette, light text, the palette's
// pale shade for titles and a bright accent line under the tool bar.
#include "look/skin_design_recipes.h"

namespace qinghe::designs {
namespace {

constexpr Rgb kWhite = HexRgb(0xFFFFFF);
constexpr Rgb kLight = HexRgb(0xE8E6E3);
constexpr Rgb kNight = HexRgb(0x1B1D21);

SkinColours Colours(const SkinPalette& p) {
    const Rgb window = Mix(kNight, p.deep, 0.18);
    const Rgb raised = Mix(window, kWhite, 0.07);
    const Rgb bright = Mix(p.main, kWhite, 0.35);
    SkinColours c;
    c.window = Plain(kLight, window);
    c.panel = Plain(kLight, raised);
    c.group_title = Plain(Mix(p.pale, kWhite, 0.3), window);
    c.input = Plain(HexRgb(0xF0F0F0), Mix(HexRgb(0x121417), p.deep, 0.1));
    c.alternate_row = Plain(HexRgb(0xF0F0F0), Mix(HexRgb(0x1A1D21), p.deep, 0.12));
    c.selected = Plain(kWhite, Mix(p.deep, p.main, 0.25));
    c.button = {kLight, Mix(raised, kWhite, 0.1), raised};
    c.button_hover = Plain(kWhite, Mix(raised, kWhite, 0.16));
    c.button_pressed = Plain(kWhite, p.deep);
    c.tool_bar = Plain(kLight, Mix(kNight, kWhite, 0.03));
    c.tool_button_hover = Plain(kWhite, Mix(p.deep, kNight, 0.2));
    c.menu_bar = Plain(kLight, Mix(kNight, kWhite, 0.03));
    c.menu = Plain(kLight, Mix(window, kWhite, 0.05));
    c.status_bar = Plain(HexRgb(0xC4C7CC), Mix(kNight, kWhite, 0.03));
    c.tab = Plain(HexRgb(0xB8BBC0), raised);
    c.tab_selected = Plain(bright, window);
    c.header = Plain(HexRgb(0xE0E0E0), Mix(raised, kWhite, 0.05));
    c.tooltip = Plain(HexRgb(0x15171A), p.pale);
    c.document = Plain(HexRgb(0x1F2328), HexRgb(0xF7F5F0));
    c.link = p.deep;
    c.marked = HexRgb(0xFF8A80);
    c.muted = HexRgb(0xA4A8AE);
    c.disabled = HexRgb(0x6C7077);
    c.border = Mix(window, kWhite, 0.16);
    c.control = Mix(window, kWhite, 0.42);
    c.accent = bright;
    c.scroll_track = Mix(window, kNight, 0.5);
    c.scroll_handle = Mix(window, kWhite, 0.4);
    return c;
}

constexpr std::string_view kRules = R"(
QMenuBar {
    border-bottom: 1px solid @border@;
}
QToolBar {
    border-bottom: 2px solid @accent@;
    padding: 4px 8px;
}
QToolBar QToolButton {
    border-radius: 5px;
}
QStatusBar {
    border-top: 1px solid @border@;
}
QGroupBox {
    border-radius: 7px;
}
QGroupBox::title {
    font-weight: bold;
}
QPushButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 @button.bg@, stop: 1 @button.end@);
    border-radius: 5px;
}
QPushButton:hover {
    background: @button_hover.bg@;
}
QPushButton:pressed, QPushButton:checked {
    background: @button_pressed.bg@;
}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox {
    border-radius: 4px;
}
QMenu {
    border-radius: 4px;
}
QTabBar::tab {
    border-top-left-radius: 5px;
    border-top-right-radius: 5px;
}
QTabBar::tab:selected {
    border-top: 2px solid @accent@;
}
)";

}  // namespace

DesignRecipe Night() {
    return {"night", &Colours, kRules};
}

}  // namespace qinghe::designs
