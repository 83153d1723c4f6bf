/*
 * Settles the base of the walk ring when the object starts and can describe the ring as text.
 */
#include "creatures/anim/RandomWalkTargetInfo.h"

#include <fmt/format.h>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void RandomWalkTargetInfo::Start() {
    // Taken once, so the ring stays where the animal started instead of drifting along with its
    // walks.
    if (BasePosition == engine::Vector3{}) BasePosition = transform()->position();
}

std::string RandomWalkTargetInfo::ToString() const {
    const std::string base = fmt::format("({:.2f}, {:.2f}, {:.2f})", BasePosition.x, BasePosition.y, BasePosition.z);
    return fmt::format("{0}, BasePosition: {1}, MinDistance: {2}, MaxDistance: {3}",
                       gameObject()->name() + " (RandomWalkTargetInfo)", base, MinDistance, MaxDistance);
}

}  // namespace tolvan
