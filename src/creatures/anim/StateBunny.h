#pragma once

// A hopping creature: every hop (state entry) aims at a point it picked, tells the animator
// how far to turn and how far to jump, and picks a new point once it has arrived.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class StateBunny : public engine::StateMachineBehaviour {
public:
    // Closer than this counts as arrived.
    static constexpr float ReachDistance = 0.5f;
    static constexpr float TurnThresholdDegrees = 20.0f;
    static constexpr float MeshSearchDistance = 2.0f;

    std::string angle = "angle";
    std::string distance = "distance";
    std::string reach_target = "reach_target";
    std::string turn = "turn";
    float angleMax = 60.0f;
    float jumpMax = 1.2f;
    float jumpMin = 0.3f;
    float MaxStepDistance = 6.0f;
    // Kept with the authoring data; a hop aims at `dest` alone.
    engine::Vector3 facingDir = engine::Vector3::right;
    engine::Handle<engine::GameObject> targetObj;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    const engine::Vector3& Destination() const { return dest; }
    void SetDestination(const engine::Vector3& point) { dest = point; }
    // The jump parameter's range for a target that far: from min(0.5, d) to d.
    float JumpFraction(float targetDistance) const;

private:
    void PickNewTarget(engine::Animator& animator);

    engine::Vector3 dest{};
};

}  // namespace tolvan
