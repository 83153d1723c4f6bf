/*
 * Blends colours linearly and parses colour text, with a visible fallback colour in place of a
 * failure result.
 */
#include "core/util/ColorUtils.h"

#include <string>

#include "engine/app/Log.h"

namespace tolvan {

engine::Color ColorUtils::LerpAlpha(const engine::Color& a, const engine::Color& b, float t) {
    t = engine::Mathf::Clamp01(t);
    // For example, alpha 0.2 toward 0.6 at t = 0.5 gives 0.4; t = 3 counts as 1 and gives b's
    // alpha.
    return {a.r, a.g, a.b, a.a + (b.a - a.a) * t};
}

engine::Color ColorUtils::LerpRGB(const engine::Color& a, const engine::Color& b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

engine::Color ColorUtils::FromHexString(std::string_view text) {
    if (const std::optional<engine::Color> color = engine::ColorUtility::TryParseHtmlString(text)) {
        return *color;
    }
    engine::Debug::LogError("Couldn't parse color " + std::string(text) + " to Color.");
    return engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace tolvan
