#include "look/skin_palette.h"

#include <array>

namespace qinghe {
namespace {

constexpr std::array<SkinPalette, 11> kPalettes = {{
    {Hue::kSteel, "steel", HexRgb(0x37474F), HexRgb(0x607D8B), HexRgb(0xE9EEF1)},
    {Hue::kPurple, "purple", HexRgb(0x5B2C83), HexRgb(0x8E5CC8), HexRgb(0xF1E9FA)},
    {Hue::kBlue, "blue", HexRgb(0x1A4F8B), HexRgb(0x3B82D6), HexRgb(0xE6F0FB)},
    {Hue::kTeal, "teal", HexRgb(0x00695C), HexRgb(0x26A69A), HexRgb(0xE0F2F1)},
    {Hue::kGreen, "green", HexRgb(0x2E6B30), HexRgb(0x5AA552), HexRgb(0xEAF5E6)},
    {Hue::kOrange, "orange", HexRgb(0x9A4A00), HexRgb(0xEF8A2B), HexRgb(0xFDF0E2)},
    {Hue::kCrimson, "crimson", HexRgb(0x9B1C31), HexRgb(0xD9455F), HexRgb(0xFBE8EB)},
    {Hue::kPink, "pink", HexRgb(0xA02A6A), HexRgb(0xE57FB3), HexRgb(0xFCEBF4)},
    {Hue::kBrown, "brown", HexRgb(0x5D4037), HexRgb(0xA1785C), HexRgb(0xF4EDE6)},
    {Hue::kGold, "gold", HexRgb(0x7A5A00), HexRgb(0xD4A017), HexRgb(0xFBF4DC)},
    {Hue::kIndigo, "indigo", HexRgb(0x283593), HexRgb(0x5C6BC0), HexRgb(0xE8EAF6)},
}};

}  // namespace

std::span<const SkinPalette> SkinPalettes() {
    return kPalettes;
}

const SkinPalette& PaletteOf(Hue hue) {
    return kPalettes[static_cast<std::size_t>(hue)];
}

}  // namespace qinghe
