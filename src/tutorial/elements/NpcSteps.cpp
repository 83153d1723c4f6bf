/*
 * Finds an NPC by desc id and sets it walking with its obstacle avoidance off. WalkNpc hands the
 * former avoidance back to the caller, who must restore it when the walk is over.
 */
#include "tutorial/elements/NpcSteps.h"

#include <utility>

#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "engine/app/Log.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/views/FindViewHelper.h"
#include "world/views/ObjView.h"

namespace tolvan::tutorial_elements {

// Null covers both cases: no view was found, or the closest one is not an NPC.
NpcView* FindNpc(int32_t npcDescId) {
    return dynamic_cast<NpcView*>(FindViewHelper::FindClosestView(false, npcDescId, nullptr, {}, true));
}

bool WalkNpc(NpcView& npc, const engine::Vector3& destination, const OptionalFloat& customNpcSpeed,
             bool stayInIdleAtDestination, std::function<void()> onReached,
             engine::ObstacleAvoidanceType& initialAvoidance, const TutorialAddonElement& context) {
    CreatureBehaviour* creature = npc.CreatureBehaviour();
    if (creature == nullptr) {
        engine::Debug::LogError("StartAi: No CreatureBehaviour found", &context);
        return false;
    }
    creature->StartAi();
    creature->ForceMoveToDestination(CreatureMoveToInfo(destination, stayInIdleAtDestination, std::move(onReached),
                                                        nullptr, CreatureState::DECIDING, CreatureMoveMode::Walk,
                                                        customNpcSpeed));
    // Without an agent, initialAvoidance keeps the value the caller gave it.
    engine::NavMeshAgent* agent = creature->NavMeshAgent();
    if (agent == nullptr) {
        engine::Debug::LogError(
            "NavMeshAgent: Not found. Npcs now can block each other and never call OnDestinationReached", &context);
        return true;
    }
    // Saved before it is overwritten. Restore it before walking the same NPC again, or the
    // remembered value becomes NoObstacleAvoidance.
    initialAvoidance = agent->obstacleAvoidanceType;
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
    return true;
}

}  // namespace tolvan::tutorial_elements
