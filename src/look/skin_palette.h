// The colour families the skins are made in: each a deep shade (white text
// reads on it), a main shade and a pale tint (dark text reads on it).
#pragma once

#include <span>

#include "look/rgb.h"

namespace qinghe {

enum class Hue {
    kSteel,
    kPurple,
    kBlue,
    kTeal,
    kGreen,
    kOrange,
    kCrimson,
    kPink,
    kBrown,
    kGold,
    kIndigo,
};

struct SkinPalette {
    Hue hue;
    const char* name;
    Rgb deep;
    Rgb main;
    Rgb pale;
};

std::span<const SkinPalette> SkinPalettes();
const SkinPalette& PaletteOf(Hue hue);

}  // namespace qinghe
