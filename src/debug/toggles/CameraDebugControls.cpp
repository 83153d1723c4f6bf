/*
 * Links four sliders to the level camera in both directions. Awake binds the sliders to the Change
 * methods, which scale the fraction, write it to the camera and update the label; OnEnable goes
 * the other way, dividing the values in force by the same factors and passing them to Show. The
 * field of view is written straight to the main camera, while distance, pitch and height go
 * through the runtime values shared by CameraBehaviourManager.
 */
#include "debug/toggles/CameraDebugControls.h"

#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "render/RuntimeCameraValues.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// Looked up at each use and not kept, so the panel follows a change of level; null while there is
// no level or it has no main camera.
engine::Camera* MainCamera() {
    const LevelController* level = Game::LevelController().Get();
    return level != nullptr ? level->CamMain.Get() : nullptr;
}

float SliderValue(const engine::Handle<engine::Slider>& slider, float fallback) {
    const engine::Slider* control = slider.Get();
    return control != nullptr ? control->value() : fallback;
}

// Joins a slider to one Change method through a member pointer. The listener checks the panel's
// handle at each call, since the slider may outlive the panel; an unset slider is skipped.
void Bind(const engine::Handle<engine::Slider>& slider, engine::Handle<CameraDebugControls> panel,
          void (CameraDebugControls::*change)(float)) {
    if (engine::Slider* control = slider.Get()) {
        control->onValueChanged.AddListener([panel, change](float value) {
            if (CameraDebugControls* alive = panel.Get()) (alive->*change)(value);
        });
    }
}

}  // namespace

// Holds member pointers, not the controls themselves, so the constants below can be built at
// compile time and serve whichever panel is passed as this.
struct CameraDebugControls::Axis {
    engine::Handle<engine::Slider> CameraDebugControls::*slider;
    engine::Handle<engine::Text> CameraDebugControls::*label;
    const char* title;
    float factor;
    const char* unit;
};

namespace {

using Axis = CameraDebugControls::Axis;
// The line break in the title puts the number under it; the field of view is shown without a unit.
constexpr Axis kFov{&CameraDebugControls::fovSlider, &CameraDebugControls::fovLabel, "FOV\n", CameraDebugControls::FovFactor, ""};
constexpr Axis kDistance{&CameraDebugControls::distanceSlider, &CameraDebugControls::distanceLabel, "Dist.\n",
                         CameraDebugControls::DistanceFactor, "m"};
constexpr Axis kPitch{&CameraDebugControls::pitchSlider, &CameraDebugControls::pitchLabel, "PerspPitch\n",
                      CameraDebugControls::PitchFactor, "°"};
constexpr Axis kHeight{&CameraDebugControls::heightSlider, &CameraDebugControls::heightLabel, "Height\n",
                       CameraDebugControls::HeightFactor, "m"};

}  // namespace

void CameraDebugControls::RegisterType() {
    using C = CameraDebugControls;
    engine::TypeRegistry::Register<C>("Tolvan.CameraDebugControls")
        .Base<engine::Component>()
        .Field("fovSlider", &C::fovSlider)
        .Field("fovLabel", &C::fovLabel)
        .Field("distanceSlider", &C::distanceSlider)
        .Field("distanceLabel", &C::distanceLabel)
        .Field("pitchSlider", &C::pitchSlider)
        .Field("pitchLabel", &C::pitchLabel)
        .Field("heightSlider", &C::heightSlider)
        .Field("heightLabel", &C::heightLabel)
        .Field("maxFov", &C::maxFov)
        .Field("maxMinDistance", &C::maxMinDistance)
        .Field("maxPitch", &C::maxPitch)
        .Field("maxHeight", &C::maxHeight);
}

void CameraDebugControls::Awake() {
    const engine::Handle<CameraDebugControls> self(this);
    Bind(fovSlider, self, &CameraDebugControls::ChangeFov);
    Bind(distanceSlider, self, &CameraDebugControls::ChangeDistance);
    Bind(pitchSlider, self, &CameraDebugControls::ChangePitch);
    Bind(heightSlider, self, &CameraDebugControls::ChangeHeight);
}

// Runs at each enabling, because the camera may have changed while the panel was hidden. Where the
// camera or the shared values are missing, the sliders and labels concerned keep their last state.
void CameraDebugControls::OnEnable() {
    // A field of view of 45 degrees puts the slider at 45 / 90 = 0.5, and the label reads 45.0.
    if (const engine::Camera* camera = MainCamera()) Show(kFov, camera->fieldOfView() / FovFactor);
    if (const RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues()) {
        Show(kDistance, values->PerspCamMinDistance / DistanceFactor);
        Show(kPitch, values->PerspPitch / PitchFactor);
        Show(kHeight, values->PerspHeight / HeightFactor);
    }
}

void CameraDebugControls::ChangeFov(float value) {
    if (engine::Camera* camera = MainCamera()) camera->SetFieldOfView(value * FovFactor);
    // Labels what the slider itself holds; the passed value serves only when no slider is set.
    Label(kFov, SliderValue(fovSlider, value));
}

void CameraDebugControls::ChangeDistance(float value) {
    engine::Debug::Log("ChangeDist", this);
    // A slider at 0.5 writes 0.5 * 180 = 90. Without shared values nothing is written, but the
    // label still follows the slider.
    if (RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues())
        values->PerspCamMinDistance = value * DistanceFactor;
    Label(kDistance, value);
}

void CameraDebugControls::ChangePitch(float value) {
    if (RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues())
        values->PerspPitch = value * PitchFactor;
    Label(kPitch, value);
}

// A slider at 0.25 gives a height of 0.25 * 30 = 7.5, labelled "7.5m" under its title.
void CameraDebugControls::ChangeHeight(float value) {
    if (RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues())
        values->PerspHeight = value * HeightFactor;
    Label(kHeight, value);
}

void CameraDebugControls::Show(const Axis& axis, float fraction) {
    // A notifying call would run the Change method and write the value just read back to the
    // camera.
    if (engine::Slider* control = (this->*axis.slider).Get()) control->SetValueWithoutNotify(fraction);
    // Uses the fraction, not the slider's position, so a distance of 270 (fraction 1.5) still
    // reads 270.0m though the slider ends at 1.
    Label(axis, fraction);
}

void CameraDebugControls::Label(const Axis& axis, float fraction) {
    // Shows one decimal; the rounding affects the text only, not the value sent to the camera.
    if (engine::Text* text = (this->*axis.label).Get())
        text->SetText(fmt::format("{}{:.1f}{}", axis.title, fraction * axis.factor, axis.unit));
}

}  // namespace tolvan
