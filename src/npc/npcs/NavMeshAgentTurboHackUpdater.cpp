/*
 * Looks up the agent beside it once in Awake, then turns the object a little further towards the
 * steering target each frame.
 */
#include "npc/npcs/NavMeshAgentTurboHackUpdater.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

void NavMeshAgentTurboHackUpdater::Awake() { agent = gameObject()->GetComponent<engine::NavMeshAgent>(); }

void NavMeshAgentTurboHackUpdater::Update() {
    engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) return;
    engine::Transform* own = transform();
    const engine::Vector3 towards = navAgent->steeringTarget() - own->position();
    const float near = std::max(0.1f, navAgent->stoppingDistance);
    // The floor of 0.1 also keeps a zero vector, which has no direction, away from LookRotation.
    if (towards.sqrMagnitude() <= near * near) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(towards);
    // A fraction of the remaining turn, not degrees: 5 at 0.02 s covers a tenth.
    own->SetRotation(engine::Quaternion::Slerp(own->rotation(), look, AngularSpeedTurbo * engine::Time::deltaTime()));
}

}  // namespace tolvan
