#pragma once

// Colour interpolation and parsing. Colours are red, green, blue and alpha in 0 to 1.

#include <string_view>

#include "engine/math/Math.h"

namespace tolvan {

class ColorUtils {
public:
    // a's colour with the alpha moved toward b's; t is clamped to [0, 1].
    static engine::Color LerpAlpha(const engine::Color& a, const engine::Color& b, float t);
    // The colour moved toward b's with a's alpha; t is clamped to [0, 1].
    static engine::Color LerpRGB(const engine::Color& a, const engine::Color& b, float t);
    // An HTML-style colour such as "#008000"; anything unreadable logs an error and gives
    // magenta, which stands out on screen.
    static engine::Color FromHexString(std::string_view text);
};

}  // namespace tolvan
