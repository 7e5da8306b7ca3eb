// The designs the built-in skins are made from. A design says how a palette
// becomes the colours of every surface and adds its own style-sheet rules
// (shapes, gradients, images, type) to the rules every skin shares.
#pragma once

#include <string_view>

#include "look/skin_colours.h"
#include "look/skin_palette.h"

namespace qinghe {

enum class SkinDesign {
    kClear,     // light and plain, a coloured tool bar
    kNight,     // dark
    kPaper,     // warm paper, ink-brown text, serif type
    kContrast,  // black and white with strong frames
    kFlat,      // solid colour bars, no frames, square corners
    kGlossy,    // gradients and rounded glossy buttons
    kCard,      // soft grey with white cards and pill buttons
};
inline constexpr int kSkinDesignCount = 7;

struct DesignRecipe {
    const char* name;
    SkinColours (*colours)(const SkinPalette& palette);
    std::string_view rules;  // a template over SheetWords
};

const DesignRecipe& RecipeOf(SkinDesign design);

// The rules every skin starts from: every widget class of the program's
// windows over the surfaces of SkinColours.
std::string_view CommonSkinRules();

}  // namespace qinghe
