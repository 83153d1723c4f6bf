#pragma once

// The main camera's physics raycaster for the UI event system, so that taps on world objects
// reach their views the way taps on buttons reach the buttons. Its buffers are made once:
// at most 10 colliders under the finger count, in the order the physics query gives them;
// the event system orders them with TVRaycastComparer.

#include <array>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace tolvan {

class TVRaycaster : public engine::PhysicsRaycaster {
public:
    static constexpr std::size_t MaxHits = 10;

    std::array<engine::RaycastHit, MaxHits> hits;
    std::array<engine::RaycastResult, MaxHits> results;

    static void RegisterType();

    void Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& resultList) override;

    // Negative when `lhs` comes first: the camera drawn last, then the raycasters' sort and
    // render priorities, sorting layer (the raw identifier), sorting order, depth, nearer,
    // and the order found.
    static int TVRaycastComparer(const engine::RaycastResult& lhs, const engine::RaycastResult& rhs);
};

}  // namespace tolvan
