#pragma once

// The wait state of an NPC's work: holds the NPC idle until the building's production clip
// reaches the start of one of the NPC's work cycles, so both begin together.

#include "npc/npcs/NpcWorkStateBase.h"

namespace tolvan {

class NpcSyncWithProductionAnimBehaviour : public NpcWorkStateBase {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Seconds from the entry until the building's next cycle start; the clip's run of
    // `clipLength` seconds holds `visualLoops` cycles and stands at `buildingProgress`
    // (normalized time). A building without a clip gives no wait.
    static float WaitingTime(float buildingProgress, int visualLoops, float clipLength);

private:
    bool onStateEnterFinished = false;
    float exitTime = 0.0f;
    bool exitTriggered = false;
};

}  // namespace tolvan
