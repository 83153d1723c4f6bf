#pragma once

// The base of a creature's actions: its creature's animator, agent and options, and the
// agent speed and acceleration it remembers when it changes them and puts back on exit.

#include <limits>

#include "creatures/LocalAiAction.h"
#include "creatures/creature/CreatureAiOptions.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {
class Animator;
class NavMeshAgent;
}  // namespace tolvan::engine

namespace tolvan {

class CreatureBehaviour;

class CreatureAiAction : public LocalAiAction {
public:
    explicit CreatureAiAction(CreatureBehaviour& creature);

    void OnExit() override;

protected:
    CreatureBehaviour* Creature() const;
    engine::Animator* Animator() const;
    engine::NavMeshAgent* Agent() const;
    const CreatureAiOptions& Options() const;
    void RememberAgentSpeed();
    void SetAgentSpeed(float speed, float acceleration);
    // Following and fleeing: the custom speed when enabled, else the running speed when
    // running is enabled, else the walking speed when walking is; the acceleration of the
    // gait that is enabled, running first.
    void ApplyChaseSpeed(const OptionalFloat& custom);
    // The direction of v, or forward when v is too short to have one (a creature standing on
    // the farmer).
    static engine::Vector3 DirectionOrForward(const engine::Vector3& v);
    // Gives the agent its own position as destination.
    void StopAgent() const;
    // Framework cancel (which runs OnExit and so puts the speed back), then the agent stops.
    void CancelAndStopAgent();

private:
    engine::Handle<CreatureBehaviour> creature;
    float originalNavMeshAgentSpeedValue = -std::numeric_limits<float>::infinity();
    float originalNavMeshAgentAccelerationValue = -std::numeric_limits<float>::infinity();
};

}  // namespace tolvan
