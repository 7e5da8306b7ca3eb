// The 79 built-in skins, in their fixed order. Each entry is a name (GBK;
// nothing shows it) and a data block: a Qt style sheet with the colours it
// was written over. Entries 8 and 67 share one block, as do 51 and 56.
#pragma once

#include <span>
#include <string>

#include "look/skin_colours.h"
#include "look/skin_design.h"
#include "look/skin_palette.h"

namespace qinghe {

inline constexpr int kSkinCount = 79;
inline constexpr int kDefaultSkin = 44;  // "pf_呵呵紫色", applied at start-up

struct SkinBlock {
    SkinDesign design;
    Hue hue;
    SkinColours colours;
    std::string style_sheet;  // ASCII; images are the program's resources ":/qinghe/skins/…"
};

struct SkinEntry {
    std::string name;  // GBK
    const SkinBlock* block;
};

// Made once, on first use.
std::span<const SkinEntry> SkinTable();
// Entry `position`, counted from 1.
const SkinEntry& SkinAt(int position);

// The block of a design in a palette, made on the spot.
SkinBlock MakeSkinBlock(SkinDesign design, Hue hue);

}  // namespace qinghe
