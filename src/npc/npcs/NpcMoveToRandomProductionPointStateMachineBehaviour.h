#pragma once

// The walk state of an NPC's work: picks a work point of the home (the one closest to the
// NPC first, then a different one each visit), walks the agent there, turns it into the
// point's facing over the last stretch, then glides it exactly onto the point before the
// work clips start. An agent that makes no progress for a second starts its work where it
// stands.

#include <limits>
#include <optional>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"
#include "npc/npcs/NpcWorkStateBase.h"

namespace tolvan {

class NpcMoveToRandomProductionPointStateMachineBehaviour : public NpcWorkStateBase {
public:
    static constexpr float finalOrientationStartDistance = 0.4f;
    static constexpr float StuckToleranceSeconds = 1.0f;

    // The first choice, handed over when the work starts; used once.
    std::optional<ProductionAnimationPoint> ClosestStartPoint;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int CurrentRandomPointChosen() const { return currentRandomPointChosen; }

private:
    int ChoosePoint();
    bool IsTargetReached(const engine::NavMeshAgent& agent) const;
    void Approach(engine::Animator& animator, engine::NavMeshAgent& agent, const ProductionAnimationPoint& point);
    void FinalApproach(engine::Animator& animator, engine::NavMeshAgent& agent, const ProductionAnimationPoint& point);
    void Leave(engine::Animator& animator, engine::NavMeshAgent& agent, const ProductionAnimationPoint& point);
    void SetUpWorkClips(engine::Animator& animator, const ProductionAnimationPoint& point);

    engine::Handle<engine::NavMeshAgent> agent;
    bool agentLookedUp = false;
    float stuckTrackingStart = std::numeric_limits<float>::infinity();
    engine::Vector3 stuckTrackingPosition{};
    int currentRandomPointChosen = -1;
    bool aboutToLeaveState = false;
    bool onStateEnterFinished = false;
    float minimumStoppingDistance = 0.1f;
    bool finalApproachStarted = false;
    float finalApproachStartTime = 0.0f;
    float finalApproachDistance = 0.0f;
    engine::Vector3 finalApproachStartPosition{};
    engine::Quaternion finalApproachStartRotation{};
    bool finalRotationTriggered = false;
    engine::Quaternion finalRotationStart{};
};

}  // namespace tolvan
