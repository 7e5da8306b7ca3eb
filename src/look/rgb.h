// An opaque colour and the arithmetic the skins need: mixing two colours
// and the contrast ratio of text over a background.
#pragma once

#include <cstdint>
#include <string>

namespace qinghe {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// From 0xRRGGBB.
constexpr Rgb HexRgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

// `from` moved towards `to` by `amount` (0 gives `from`, 1 gives `to`).
Rgb Mix(Rgb from, Rgb to, double amount);

// "#rrggbb", as style sheets write a colour.
std::string CssColour(Rgb colour);

// Relative luminance as the Web Content Accessibility Guidelines define it:
// 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white. Normal text needs at least 4.5 (WCAG level AA).
double ContrastRatio(Rgb a, Rgb b);

}  // namespace qinghe
