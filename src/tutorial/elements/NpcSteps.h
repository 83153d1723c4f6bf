#pragma once

// What the tutorial's NPC steps share: finding the NPC of a desc nearest the farmer, and
// walking it somewhere that other NPCs cannot block.

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/desc/OptionalFloat.h"

namespace tolvan {

class NpcView;
class TutorialAddonElement;

namespace tutorial_elements {

// The closest view of the desc (construction sites ignored), if it is an NPC view.
NpcView* FindNpc(int32_t npcDescId);

// Starts the NPC's AI and makes it walk to `destination`, idle there and call `onReached`;
// remembers the agent's obstacle avoidance in `initialAvoidance` and switches it off. False
// (logged) without creature behaviour; true but without the avoidance change (logged) without
// a navigation agent.
bool WalkNpc(NpcView& npc, const engine::Vector3& destination, const OptionalFloat& customNpcSpeed,
             bool stayInIdleAtDestination, std::function<void()> onReached,
             engine::ObstacleAvoidanceType& initialAvoidance, const TutorialAddonElement& context);

}  // namespace tutorial_elements
}  // namespace tolvan
