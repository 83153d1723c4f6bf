#pragma once

// CanvasScaler: sets its canvas's scale factor from the screen size. With ScaleWithScreenSize
// the reference resolution is fitted to the screen: Expand takes the smaller of the width and
// height ratios (the whole reference area stays visible), Shrink the larger, and
// MatchWidthOrHeight blends the two logarithmically by matchWidthOrHeight (0 width, 1 height).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale factor for the current screen.
    float ComputeScaleFactor() const;
    // Hands it to the canvas of this object.
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace tolvan::engine
