#include "render/CameraSummary.h"

#include <cmath>

#include <fmt/format.h>

#include "render/BaseCameraBehaviour.h"
#include "render/CameraBehaviourManager.h"

namespace tolvan {

namespace {
// Rounded to the tenths shown, so a value just below zero does not read "-0.0".
float Tenths(float value) { return std::round(value * 10.0f) / 10.0f + 0.0f; }
}  // namespace

std::string CameraSummary::Describe(const CameraBehaviourManager& manager) {
    const RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues();
    std::string focus = "-";
    // The close-up and the farmer-locked camera look at no ground point of their own.
    const ::tolvan::CameraMode mode = manager.CurrentMode();
    if (mode == ::tolvan::CameraMode::Panning || mode == ::tolvan::CameraMode::ApproachTarget) {
        const engine::Vector3 at = manager.GetCurrentFocusPosition();
        focus = fmt::format("({:.1f}, {:.1f})", Tenths(at.x), Tenths(at.z));
    }
    return fmt::format("{} at {} zoom {:.2f} {}", CameraModeName(mode), focus, manager.GetCurrentZoomLevel(),
                       values != nullptr && values->IsOrthographic() ? "orthographic" : "perspective");
}

std::string CameraSummary::Next(const CameraBehaviourManager* manager) {
    // Between levels the last camera stays on the screen until the next one settles.
    if (manager == nullptr) {
        candidate.clear();
        sameFrames = 0;
        return settled;
    }
    std::string now = Describe(*manager);
    if (now == candidate) {
        if (++sameFrames >= SettleFrames) settled = candidate;
    } else {
        candidate = std::move(now);
        sameFrames = 0;
    }
    return settled;
}

}  // namespace tolvan
