#pragma once

// The local AI of animals, critters and NPCs: each frame, while its AI is enabled, it flees
// from or follows a nearby farmer, or decides between idling, roaming and visiting a point of
// interest; each decision becomes one action. Outside callers force moves, feed it, or stop
// and start it. It registers with the scene's shared culling manager, so a creature the
// camera does not see makes no decisions. Local presentation only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "creatures/LocalAiBehaviour.h"
#include "creatures/creature/AnimalFeedingParameters.h"
#include "creatures/creature/CreatureAiOptions.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "creatures/creature/CreatureState.h"
#include "creatures/creature/FarmerDistance.h"
#include "creatures/culling/ICullingGroupCallbackReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class CullingGroupManager;
class PointOfInterestBase;

struct StateProbabilityWeights {
    CreatureState State = CreatureState::DECIDING;
    float Weight = 0.0f;
    bool CanDo = false;
};

class CreatureBehaviour : public LocalAiBehaviour<CreatureState>,
                          public ICullingGroupCallbackReceiver,
                          public engine::IPointerClickHandler {
public:
    static constexpr const char* CullingManagerName = "AiCullingGroupManager (Creatures)";
    static constexpr int CullingStartSize = 200;
    static constexpr int CullingGrowStep = 100;

    const char* phIdle = "ph_idle";
    const char* phRoam = "ph_roam";
    const char* phClick = "ph_click";
    const char* phFlee = "ph_flee";
    const char* phFollow = "ph_follow";
    const char* phApproachPoi = "ph_approach_poi";

    // The creatures' shared culling manager; empty once it is destroyed.
    static engine::Handle<CullingGroupManager>& CullingManager();

    CreatureState GetDefaultState() const override { return CreatureState::DECIDING; }
    bool IsAtDefaultState() const override { return state == CreatureState::DECIDING; }
    void DoAction() override;

    void Awake() override;
    void OnDestroy() override;

    const CreatureAiOptions& AiOptions() const { return aiOptions; }
    CreatureAiOptions& MutableAiOptions() { return aiOptions; }
    void SetAiOptions(const CreatureAiOptions& npcDescNpcAiOptions) { aiOptions = npcDescNpcAiOptions; }

    void StartAi();
    void StopAi(bool triggerIdleAnim, bool disableNavMeshAgent);
    void ForceMoveToDestination(CreatureMoveToInfo moveToInfo);
    void SetRoamingHome(const engine::Vector3& home, bool warpCreatureToPosition);
    void FeedAnimal(const AnimalFeedingParameters& animalFeedingParameters);
    void SetToSatisfiedAfterFeeding();
    void SetToHungry();
    void ShowClickReaction();
    // A tap the input system hands to the creature (its click collider) is a click.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnNewPointOfInterestSpawned(PointOfInterestBase& pointOfInterestBase);
    ::tolvan::PoiCreatureLabel PoiCreatureLabel() const;
    int AccessableNavMeshAreas() const;
    void MinimizeNavMeshAgentRadius();
    void SetNavMeshAgentPriority(int priority);
    engine::Collider* ClickCollider();
    void OnVisibilityStateChanged(bool isVisible) override;

    bool AiEnabled() const { return aiEnabled; }
    bool AiCullingEnabled() const { return aiCullingEnabled; }
    bool IsFollowing() const { return isFollowing; }
    const engine::Vector3& RoamingHome() const { return roamingHome; }
    engine::Animator* Animator() const { return animator.Get(); }
    engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.Get(); }
    const std::shared_ptr<std::vector<FarmerDistance>>& FarmerDistancesSorted() const { return farmerDistancesSorted; }
    // Measures the farmers again when one of them could have come closer since last time, or
    // one of them has left the scene (a scene change takes them all at once).
    void UpdateFarmerDistances();
    bool IsAnimatorValid() const;

    engine::Handle<engine::Animator> animator;

private:
    void RegisterWithCullingManager();
    // Every farmer of the list is still alive and in the scene.
    bool ListedFarmersStayed() const;
    void FleeCheck();
    void FollowCheck();
    void BeginFollowing();
    void MakeDecision();
    bool TryChoosePointOfInterest();
    void QueueWorkAction();
    void QueueFollowUp(CreatureState followUp);
    void EnterState(CreatureState newState, std::any context = {});
    std::string ColouredName(const char* colour) const;
    bool AgentEnabled() const;

    CreatureAiOptions aiOptions;
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    engine::Vector3 roamingHome;
    std::shared_ptr<std::vector<FarmerDistance>> farmerDistancesSorted =
        std::make_shared<std::vector<FarmerDistance>>();
    float timeNextDistanceUpdate = 0.0f;
    bool isFollowing = false;
    bool aiEnabled = true;
    bool aiCullingEnabled = true;
    float creatureSpeedLastCheck = -1.0f;
    engine::Handle<engine::Collider> _clickCollider;
    bool clickColliderLookedUp = false;
    bool registeredForCulling = false;
    std::uint64_t cullingHandlerKey = 0;
    // The empty-decision error is logged once per stretch of failed decisions, not per frame.
    bool emptyDecisionLogged = false;
};

}  // namespace tolvan
