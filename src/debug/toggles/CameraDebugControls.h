#pragma once

// Four sliders over the level camera's field of view, minimum distance, pitch and height.
// Each slider runs from 0 to 1 and is scaled by a fixed factor; enabling the panel sets the
// sliders from the values in force.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tolvan {

class CameraDebugControls : public engine::Component {
public:
    static void RegisterType();

    static constexpr float FovFactor = 90.0f;
    static constexpr float DistanceFactor = 180.0f;
    static constexpr float PitchFactor = 90.0f;
    static constexpr float HeightFactor = 30.0f;

    engine::Handle<engine::Slider> fovSlider;
    engine::Handle<engine::Text> fovLabel;
    engine::Handle<engine::Slider> distanceSlider;
    engine::Handle<engine::Text> distanceLabel;
    engine::Handle<engine::Slider> pitchSlider;
    engine::Handle<engine::Text> pitchLabel;
    engine::Handle<engine::Slider> heightSlider;
    engine::Handle<engine::Text> heightLabel;
    // The scene's; read by no code.
    float maxFov = 0.0f;
    float maxMinDistance = 0.0f;
    float maxPitch = 0.0f;
    float maxHeight = 0.0f;

    void ChangeFov(float value);
    void ChangeDistance(float value);
    void ChangePitch(float value);
    void ChangeHeight(float value);

    void Awake() override;
    void OnEnable() override;

    // One slider with its label, title, factor and unit.
    struct Axis;

private:
    // Puts the slider at `fraction` without calling back, and labels it.
    void Show(const Axis& axis, float fraction);
    // Labels the axis with `fraction` times its factor.
    void Label(const Axis& axis, float fraction);
};

}  // namespace tolvan
