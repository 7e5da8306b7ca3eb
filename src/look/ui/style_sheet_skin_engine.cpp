#include "look/ui/style_sheet_skin_engine.h"

#include <QApplication>
#include <QColor>

#include "look/skin_table.h"

namespace qinghe::ui {
namespace {

QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

QPalette SkinPalette(const SkinColours& colours) {
    QPalette palette;
    auto set = [&palette](QPalette::ColorRole role, Rgb colour) {
        palette.setColor(role, ToQColor(colour));
    };
    set(QPalette::Window, colours.window.background);
    set(QPalette::WindowText, colours.window.text);
    set(QPalette::Base, colours.input.background);
    set(QPalette::AlternateBase, colours.alternate_row.background);
    set(QPalette::Text, colours.input.text);
    set(QPalette::PlaceholderText, colours.muted);
    set(QPalette::Button, colours.button.background);
    set(QPalette::ButtonText, colours.button.text);
    set(QPalette::Highlight, colours.selected.background);
    set(QPalette::HighlightedText, colours.selected.text);
    set(QPalette::ToolTipBase, colours.tooltip.background);
    set(QPalette::ToolTipText, colours.tooltip.text);
    set(QPalette::Link, colours.link);
    set(QPalette::LinkVisited, colours.link);
    set(QPalette::BrightText, colours.marked);
    set(QPalette::Light, colours.input.background);
    set(QPalette::Midlight, colours.border);
    set(QPalette::Mid, colours.border);
    set(QPalette::Dark, colours.control);
    set(QPalette::Shadow, colours.control);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(colours.disabled));
    return palette;
}

void StyleSheetSkinEngine::AttachSkin(const SkinBlock& block) {
    QApplication::setPalette(SkinPalette(block.colours));
    qApp->setStyleSheet(QString::fromLatin1(block.style_sheet.data(),
                                            static_cast<qsizetype>(block.style_sheet.size())));
}

}  // namespace qinghe::ui
