// The colours of one skin, by the surfaces of the program's windows. The
// style sheet of a skin is written over these names, and the contrast check
// reads them here, so no colour of a skin exists only in its style sheet.
#pragma once

#include <string>
#include <vector>

#include "look/rgb.h"

namespace qinghe {

// Text over a background; a gradient runs from `background` to `end`.
struct Surface {
    Rgb text;
    Rgb background;
    Rgb end;
};

constexpr Surface Plain(Rgb text, Rgb background) {
    return {text, background, background};
}

struct SkinColours {
    Surface window;         // main window, dialogs, pages, message boxes
    Surface panel;          // inside group boxes
    Surface group_title;    // a group box's title, over what lies behind it
    Surface input;          // edit boxes, combo boxes, list rows
    Surface alternate_row;  // every other list row
    Surface selected;       // selected rows and text, the menu item under the mouse
    Surface button;
    Surface button_hover;
    Surface button_pressed;
    Surface tool_bar;
    Surface tool_button_hover;
    Surface menu_bar;
    Surface menu;
    Surface status_bar;
    Surface tab;
    Surface tab_selected;
    Surface header;  // list headers
    Surface tooltip;
    Surface document;  // report pages: always light, as the pages bring colours of their own
    Rgb link;          // over the document
    Rgb marked;        // the ▽ label while a generation character is set, over window and panel
    Rgb muted;         // the ▽ label otherwise, place-holder text; over window, panel and input
    Rgb disabled;      // text of a disabled control (no ratio asked of it)
    Rgb border;        // frames that only group things
    Rgb control;       // frames that show a control: edit boxes, tick boxes
    Rgb accent;        // focus frames, ticked boxes, the busy bar
    Rgb scroll_track;
    Rgb scroll_handle;
};

// Text over a background somewhere in a skin, by role.
struct ColourPair {
    std::string role;
    Rgb foreground;
    Rgb background;
};

// Every text colour over every background it is drawn on (WCAG AA asks 4.5).
std::vector<ColourPair> TextPairs(const SkinColours& colours);
// The shapes that show a control over what surrounds them: frames of edit
// boxes and tick boxes, a ticked box, the scroll handle (WCAG asks 3).
std::vector<ColourPair> ControlPairs(const SkinColours& colours);

// The words a style-sheet template uses, with what they stand for:
// "window.text", "window.bg", "window.end", "window.ink" ("dark" or
// "light": the images drawn on that surface), ..., "link", "accent",
// "accent.ink", ...
std::vector<std::pair<std::string, std::string>> SheetWords(const SkinColours& colours);

}  // namespace qinghe
