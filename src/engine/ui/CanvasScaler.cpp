/*
 * Works out a scale factor from the screen size and passes it to the canvas on the same object,
 * which then places itself again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tolvan::engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    // Both values are divisors below, so an unusable reference falls back to no scaling.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float wRatio = static_cast<float>(Screen::Width()) / referenceResolution.x;
    const float hRatio = static_cast<float>(Screen::Height()) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(wRatio, hRatio);
        case ScreenMatchMode::Shrink: return std::max(wRatio, hRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float match = Mathf::Clamp01(matchWidthOrHeight);
            const float logWidth = std::log2(wRatio);
            const float logHeight = std::log2(hRatio);
            // Blending logarithms treats doubling and halving as equal steps. Ratios 2 and 1 with
            // match 0.5 give logs 1 and 0, blended to 0.5, so the factor is about 1.41 rather than
            // 1.5.
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
        }
    }
}

void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        // A nested canvas inherits its root's scale through the hierarchy, so only a root takes a
        // factor.
        if (canvas->isRootCanvas()) canvas->SetScaleFactor(ComputeScaleFactor());
    }
}

}  // namespace tolvan::engine
