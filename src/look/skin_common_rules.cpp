// The rules every skin shares. Every background comes with the text colour
// of the same surface, so that no text lands on a background the contrast
// check has not seen. Designs add and override rules after these.
#include "look/skin_design.h"

namespace qinghe {

std::string_view CommonSkinRules() {
    return R"(
QMainWindow, QDialog, QMessageBox {
    background-color: @window.bg@;
    color: @window.text@;
}
QLabel, QCheckBox, QRadioButton {
    background: transparent;
}
QToolTip {
    color: @tooltip.text@;
    background-color: @tooltip.bg@;
    border: 1px solid @border@;
    padding: 3px 5px;
}

QMenuBar {
    background-color: @menu_bar.bg@;
    color: @menu_bar.text@;
}
QMenuBar::item {
    background: transparent;
    padding: 4px 10px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background-color: @selected.bg@;
    color: @selected.text@;
}
QMenu {
    background-color: @menu.bg@;
    color: @menu.text@;
    border: 1px solid @border@;
    padding: 4px 0px;
}
QMenu::item {
    background: transparent;
    padding: 5px 28px 5px 22px;
}
QMenu::item:selected {
    background-color: @selected.bg@;
    color: @selected.text@;
}
QMenu::item:disabled {
    color: @disabled@;
}
QMenu::separator {
    height: 1px;
    background: @border@;
    margin: 4px 10px;
}

QToolBar {
    background-color: @tool_bar.bg@;
    border: none;
    spacing: 3px;
    padding: 3px 6px;
}
QToolBar::separator {
    background: @border@;
    width: 1px;
    margin: 6px 5px;
}
QToolBar QToolButton {
    color: @tool_bar.text@;
    background: transparent;
    border: 1px solid transparent;
    border-radius: 3px;
    padding: 4px 8px;
}
QToolBar QToolButton:hover, QToolBar QToolButton:pressed {
    color: @tool_button_hover.text@;
    background-color: @tool_button_hover.bg@;
}

QStatusBar {
    background-color: @status_bar.bg@;
    color: @status_bar.text@;
}
QStatusBar QLabel {
    color: @status_bar.text@;
}
QStatusBar::item {
    border: none;
}

QTabWidget::pane {
    background-color: @window.bg@;
    border: 1px solid @border@;
}
QTabBar::tab {
    background-color: @tab.bg@;
    color: @tab.text@;
    border: 1px solid @border@;
    border-bottom: none;
    padding: 5px 14px;
    margin-right: 2px;
}
QTabBar::tab:selected {
    background-color: @tab_selected.bg@;
    color: @tab_selected.text@;
}

QGroupBox {
    background-color: @panel.bg@;
    color: @panel.text@;
    border: 1px solid @border@;
    border-radius: 4px;
    margin-top: 1.2em;
    padding: 6px 4px 4px 4px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0px 4px;
    color: @group_title.text@;
    background: transparent;
}

QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox {
    background-color: @input.bg@;
    color: @input.text@;
    border: 1px solid @control@;
    border-radius: 3px;
    padding: 2px 4px;
    selection-background-color: @selected.bg@;
    selection-color: @selected.text@;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border-color: @accent@;
}
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QComboBox:disabled {
    color: @disabled@;
}
QComboBox {
    padding-right: 20px;
}
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 18px;
    border: none;
    border-left: 1px solid @border@;
}
QComboBox::down-arrow {
    image: url(:/qinghe/skins/arrow-down-@input.ink@.svg);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    background-color: @menu.bg@;
    color: @menu.text@;
    border: 1px solid @border@;
    selection-background-color: @selected.bg@;
    selection-color: @selected.text@;
    outline: none;
}

QAbstractItemView {
    background-color: @input.bg@;
    alternate-background-color: @alternate_row.bg@;
    color: @input.text@;
    border: 1px solid @border@;
    gridline-color: @border@;
    selection-background-color: @selected.bg@;
    selection-color: @selected.text@;
}
QHeaderView {
    background-color: @header.bg@;
}
QHeaderView::section {
    background-color: @header.bg@;
    color: @header.text@;
    border: none;
    border-right: 1px solid @border@;
    border-bottom: 1px solid @border@;
    padding: 3px 6px;
}
QTableCornerButton::section {
    background-color: @header.bg@;
    border: none;
    border-right: 1px solid @border@;
    border-bottom: 1px solid @border@;
}
QTextBrowser {
    background-color: @document.bg@;
    color: @document.text@;
    border: 1px solid @border@;
}

QPushButton {
    background-color: @button.bg@;
    color: @button.text@;
    border: 1px solid @control@;
    border-radius: 3px;
    padding: 4px 14px;
    min-height: 18px;
}
QPushButton:hover {
    background-color: @button_hover.bg@;
    color: @button_hover.text@;
}
QPushButton:pressed, QPushButton:checked {
    background-color: @button_pressed.bg@;
    color: @button_pressed.text@;
}
QPushButton:focus, QPushButton:default {
    border-color: @accent@;
}
QPushButton:disabled {
    color: @disabled@;
}

QCheckBox, QRadioButton {
    spacing: 6px;
}
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled {
    color: @disabled@;
}
QCheckBox::indicator, QRadioButton::indicator {
    width: 13px;
    height: 13px;
    background-color: @input.bg@;
    border: 1px solid @control@;
}
QCheckBox::indicator {
    border-radius: 3px;
}
QRadioButton::indicator {
    border-radius: 7px;
}
QCheckBox::indicator:checked {
    background-color: @accent@;
    border-color: @accent@;
    image: url(:/qinghe/skins/check-@accent.ink@.svg);
}
QRadioButton::indicator:checked {
    border-color: @accent@;
    background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
        stop: 0 @accent@, stop: 0.5 @accent@, stop: 0.62 @input.bg@, stop: 1 @input.bg@);
}
QCheckBox::indicator:hover, QRadioButton::indicator:hover {
    border-color: @accent@;
}

QProgressBar {
    background-color: @input.bg@;
    color: @input.text@;
    border: 1px solid @control@;
    border-radius: 3px;
    text-align: center;
    min-height: 12px;
}
QProgressBar::chunk {
    background-color: @accent@;
    width: 24px;
}

QScrollBar:vertical {
    background: @scroll_track@;
    width: 12px;
    margin: 0px;
}
QScrollBar:horizontal {
    background: @scroll_track@;
    height: 12px;
    margin: 0px;
}
QScrollBar::handle {
    background: @scroll_handle@;
    border-radius: 4px;
    margin: 2px;
}
QScrollBar::handle:vertical {
    min-height: 28px;
}
QScrollBar::handle:horizontal {
    min-width: 28px;
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0px;
    height: 0px;
    border: none;
    background: none;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}

QLabel[generationChar="none"] {
    color: @muted@;
}
QLabel[generationChar="set"] {
    color: @marked@;
}

qinghe--ui--WaitingBox > QFrame {
    background-color: @window.bg@;
    border: 2px solid @accent@;
    border-radius: 6px;
}
qinghe--ui--WaitingBox QLabel {
    border: none;
    padding: 6px 4px;
}
)";
}

}  // namespace qinghe
