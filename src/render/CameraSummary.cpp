#include "render/CameraSummary.h"

#include <fmt/format.h>

#include "render/BaseCameraBehaviour.h"
#include "render/CameraBehaviourManager.h"

namespace tolvan {

std::string CameraSummary::Describe(const CameraBehaviourManager& manager) {
    const RuntimeCameraValues* values = CameraBehaviourManager::SharedRuntimeValues();
    std::string focus = "-";
    // The close-up and the farmer-locked camera look at no ground point of their own.
    const ::tolvan::CameraMode mode = manager.CurrentMode();
    if (mode == ::tolvan::CameraMode::Panning || mode == ::tolvan::CameraMode::ApproachTarget) {
        const engine::Vector3 at = manager.GetCurrentFocusPosition();
        focus = fmt::format("({:.1f}, {:.1f})", at.x + 0.0f, at.z + 0.0f);
    }
    return fmt::format("{} at {} zoom {:.2f} {}", CameraModeName(mode), focus, manager.GetCurrentZoomLevel(),
                       values != nullptr && values->IsOrthographic() ? "orthographic" : "perspective");
}

std::string CameraSummary::Next(const CameraBehaviourManager* manager) {
    if (manager == nullptr) {
        candidate.clear();
        settled.clear();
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
