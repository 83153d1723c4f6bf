#pragma once

// Where an animal or critter walks next: a scene point its reach behaviours head for. With
// FollowTarget set it keeps walking after the point while the point moves (a critter that
// follows the farmer); otherwise only the reach state of its state machine walks it there.

#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class MoveTo : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;
    bool FollowTarget = false;
    // How far the point may move before a following agent is sent after it again.
    float RepathDistance = 0.25f;

    // An object target clears the point, a point target clears the object.
    void SetTarget(engine::Transform* target);
    void SetTarget(const engine::Vector3& point);
    bool HasTarget() const { return static_cast<bool>(Target) || targetVec.has_value(); }
    // The object's position, else the point; without either an error and the origin.
    engine::Vector3 GetTargetPos() const;
    // Sends the agent of this object towards the target; false without agent or target.
    bool WalkToTarget();

    void Update() override;

private:
    std::optional<engine::Vector3> targetVec;
    engine::Vector3 lastSentDestination{};
    bool sentOnce = false;
};

}  // namespace tolvan
