#include "look/rgb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qinghe {
namespace {

std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, double amount) {
    const double value = from + (to - from) * amount;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

Rgb Mix(Rgb from, Rgb to, double amount) {
    return {MixChannel(from.red, to.red, amount), MixChannel(from.green, to.green, amount),
            MixChannel(from.blue, to.blue, amount)};
}

std::string CssColour(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace qinghe
