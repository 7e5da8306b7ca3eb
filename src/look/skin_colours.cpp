#include "look/skin_colours.h"

namespace qinghe {
namespace {

struct NamedSurface {
    const char* name;
    Surface SkinColours::*surface;
};

constexpr NamedSurface kSurfaces[] = {
    {"window", &SkinColours::window},
    {"panel", &SkinColours::panel},
    {"group_title", &SkinColours::group_title},
    {"input", &SkinColours::input},
    {"alternate_row", &SkinColours::alternate_row},
    {"selected", &SkinColours::selected},
    {"button", &SkinColours::button},
    {"button_hover", &SkinColours::button_hover},
    {"button_pressed", &SkinColours::button_pressed},
    {"tool_bar", &SkinColours::tool_bar},
    {"tool_button_hover", &SkinColours::tool_button_hover},
    {"menu_bar", &SkinColours::menu_bar},
    {"menu", &SkinColours::menu},
    {"status_bar", &SkinColours::status_bar},
    {"tab", &SkinColours::tab},
    {"tab_selected", &SkinColours::tab_selected},
    {"header", &SkinColours::header},
    {"tooltip", &SkinColours::tooltip},
    {"document", &SkinColours::document},
};

struct NamedColour {
    const char* name;
    Rgb SkinColours::*colour;
};

constexpr NamedColour kColours[] = {
    {"link", &SkinColours::link},
    {"marked", &SkinColours::marked},
    {"muted", &SkinColours::muted},
    {"disabled", &SkinColours::disabled},
    {"border", &SkinColours::border},
    {"control", &SkinColours::control},
    {"accent", &SkinColours::accent},
    {"scroll_track", &SkinColours::scroll_track},
    {"scroll_handle", &SkinColours::scroll_handle},
};

// A colour over a surface, both ends of its gradient.
void AddOver(std::vector<ColourPair>& pairs, const std::string& role, Rgb colour,
             const Surface& surface) {
    pairs.push_back({role, colour, surface.background});
    if (surface.end != surface.background) pairs.push_back({role + " (end)", colour, surface.end});
}

// Images are drawn dark on light surfaces and light on dark ones.
const char* InkFor(Rgb background) {
    return ContrastRatio(background, HexRgb(0x000000)) >=
                   ContrastRatio(background, HexRgb(0xFFFFFF))
               ? "dark"
               : "light";
}

}  // namespace

std::vector<ColourPair> TextPairs(const SkinColours& colours) {
    std::vector<ColourPair> pairs;
    for (const NamedSurface& named : kSurfaces) {
        const Surface& surface = colours.*named.surface;
        AddOver(pairs, named.name, surface.text, surface);
    }
    AddOver(pairs, "link over document", colours.link, colours.document);
    AddOver(pairs, "marked over window", colours.marked, colours.window);
    AddOver(pairs, "marked over panel", colours.marked, colours.panel);
    AddOver(pairs, "muted over window", colours.muted, colours.window);
    AddOver(pairs, "muted over panel", colours.muted, colours.panel);
    AddOver(pairs, "muted over input", colours.muted, colours.input);
    return pairs;
}

std::vector<ColourPair> ControlPairs(const SkinColours& colours) {
    std::vector<ColourPair> pairs;
    AddOver(pairs, "control frame over window", colours.control, colours.window);
    AddOver(pairs, "control frame over panel", colours.control, colours.panel);
    AddOver(pairs, "ticked box over input", colours.accent, colours.input);
    pairs.push_back({"scroll handle over track", colours.scroll_handle, colours.scroll_track});
    return pairs;
}

std::vector<std::pair<std::string, std::string>> SheetWords(const SkinColours& colours) {
    std::vector<std::pair<std::string, std::string>> words;
    for (const NamedSurface& named : kSurfaces) {
        const Surface& surface = colours.*named.surface;
        const std::string name = named.name;
        words.emplace_back(name + ".text", CssColour(surface.text));
        words.emplace_back(name + ".bg", CssColour(surface.background));
        words.emplace_back(name + ".end", CssColour(surface.end));
        words.emplace_back(name + ".ink", InkFor(surface.background));
    }
    for (const NamedColour& named : kColours) {
        const Rgb colour = colours.*named.colour;
        words.emplace_back(named.name, CssColour(colour));
        words.emplace_back(std::string(named.name) + ".ink", InkFor(colour));
    }
    return words;
}

}  // namespace qinghe
