/*
 * Reads a corner's position from its own transform and finds its area by looking at the direct
 * parent only, not further up.
 */
#include "world/navigation/PolyPoint.h"

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/PointsArea.h"

namespace tolvan {

engine::Vector3 PolyPoint::Position() const { return transform()->position(); }

PointsArea* PolyPoint::Area() const {
    const engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<PointsArea>() : nullptr;
}

}  // namespace tolvan
