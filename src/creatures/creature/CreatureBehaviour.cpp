/*
 * Runs a creature's lifecycle and the entry points through which other code steers it. Awake
 * prepares the animator and agent, then waits for the level before joining the shared culling
 * manager, whose visibility reports switch aiEnabled while aiCullingEnabled is set. StartAi,
 * StopAi and ForceMoveToDestination change these two flags, so they decide whether the camera has
 * a say. Feeding, clicks, points of interest and forced moves share one order: clear the running
 * actions, then set the new state.
 */
#include "creatures/creature/CreatureBehaviour.h"

#include <regex>

#include "core/Game.h"
#include "creatures/SwitchStateAction.h"
#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/PointOfInterestBase.h"
#include "creatures/culling/CullingGroupManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/LockManager.h"
#include "world/scene/LevelController.h"

namespace tolvan {

// One handle for all creatures. When it is empty, the next creature to register creates a new
// manager.
engine::Handle<CullingGroupManager>& CreatureBehaviour::CullingManager() {
    static engine::Handle<CullingGroupManager> manager;
    return manager;
}

void CreatureBehaviour::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    engine::Animator* own = animator.Get();
    if (own == nullptr) engine::Debug::LogError("No animator found on " + gameObject()->name());
    navMeshAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    roamingHome = transform()->position();
    if (own != nullptr) {
        // A copy of its own, so this creature's clip swaps do not reach creatures that share
        // the controller.
        const auto& controller = own->runtimeAnimatorController();
        if (const auto overrides = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(controller)) {
            own->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>(*overrides));
        }
    }
    if (aiOptions.HasClickReaction && ClickCollider() == nullptr) {
        engine::Debug::LogWarning(gameObject()->name() + " has a click reaction defined but lacks a collider!");
    }
    // Starts the creature as unseen: with culling on by default, its AI stays off until it is
    // reported visible or started by a call. This has to follow the animator lookup, or the
    // culling mode would not be set.
    OnVisibilityStateChanged(false);
    // The key is kept so that OnDestroy can remove a handler still waiting. The handler captures a
    // handle instead of a bare pointer, because the level may initialise after the creature is
    // gone.
    cullingHandlerKey = Flag::Handler::NewKey();
    LevelController::IsInitialized().AddHandler(
        Flag::Handler::WithKey(cullingHandlerKey, [self = engine::Handle<CreatureBehaviour>(this)] {
            if (CreatureBehaviour* creature = self.Get()) creature->RegisterWithCullingManager();
        }));
}

void CreatureBehaviour::RegisterWithCullingManager() {
    // Keeps a repeated call from registering the same creature twice.
    if (registeredForCulling) return;
    if (!CullingManager()) {
        const LevelController* level = Game::LevelController().Get();
        CullingManager() = CullingGroupManager::CreateInstance(
            CullingManagerName, level != nullptr ? level->CamMain.Get() : nullptr, CullingStartSize, CullingGrowStep);
    }
    CullingManager()->Register(*this, true);
    registeredForCulling = true;
}

void CreatureBehaviour::OnDestroy() {
    // A creature gone before the level initialised leaves no waiting registration behind.
    if (cullingHandlerKey != 0)
        LevelController::IsInitialized().RemoveHandler(Flag::Handler::WithKey(cullingHandlerKey, [] {}));
    // The manager may be destroyed before its creatures, so having registered does not guarantee
    // that there is still one to leave.
    if (registeredForCulling) {
        if (CullingGroupManager* manager = CullingManager().Get()) manager->Unregister(*this);
    }
    ClearAllActions();
}

void CreatureBehaviour::OnVisibilityStateChanged(bool isVisible) {
    // With culling off, the AI keeps whatever state the last call gave it, while the animator's
    // culling mode still follows visibility.
    if (aiCullingEnabled) aiEnabled = isVisible;
    if (engine::Animator* own = animator.Get()) {
        own->cullingMode = isVisible ? engine::Animator::CullingMode::CullUpdateTransforms
                                     : engine::Animator::CullingMode::CullCompletely;
    }
}

bool CreatureBehaviour::AgentEnabled() const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    return agent != nullptr && agent->enabled();
}

std::string CreatureBehaviour::ColouredName(const char* colour) const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    std::string name = agent != nullptr ? agent->gameObject()->name() : gameObject()->name();
    static const std::regex npcName(R"(.*\((NPC.*)\))");
    std::smatch match;
    // The whole name has to match, with the bracket at its end: "Farmer(NPC_12)" becomes "NPC_12",
    // while "Cow" stays "Cow".
    if (std::regex_match(name, match, npcName)) name = match[1].str();
    return std::string("<color=") + colour + ">" + name + "</color>";
}

void CreatureBehaviour::StartAi() {
    // Only both together count as started. A creature whose AI was culled but whose agent is
    // enabled gets through and begins again at DECIDING.
    if (aiEnabled && AgentEnabled()) {
        engine::Debug::LogWarning("CreatureBehaviour.StartAI(): Ignored as AI is already started");
        return;
    }
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(true);
        // A point just ahead of the creature replaces any destination the agent still had from
        // before.
        if (agent->isOnNavMesh()) agent->SetDestination(transform()->position() + transform()->forward() * 0.02f);
    }
    aiEnabled = true;
    aiCullingEnabled = true;
    SetState(CreatureState::DECIDING);
    engine::Debug::Log("<color=#008000>Started</color> AI for " + ColouredName("#008000"));
}

void CreatureBehaviour::StopAi(bool triggerIdleAnim, bool disableNavMeshAgent) {
    // Refused only when both are off, so a creature that is merely culled can still be stopped for
    // good.
    if (!aiEnabled && !AgentEnabled()) {
        engine::Debug::LogWarning("CreatureBehaviour.StopAI(): Ignored as AI is already stopped (" +
                                  gameObject()->name() + ")");
        return;
    }
    const WeightedAnimClips& idles = aiOptions.IdleOptions.WeightedIdleAnims;
    // Uses the first idle clip, without a weighted draw, and leaves a creature that is already
    // idling alone. The state is tested before the actions are cleared, while it still tells what
    // the creature was doing.
    if (triggerIdleAnim && aiOptions.CanIdle && !idles.Empty() && state != CreatureState::IDLE) {
        CreatureAnimation::Play(animator.Get(), phIdle, idles.WeightedClips.front().Clip, "TriggerIdle");
    }
    ClearAllActions();
    aiEnabled = false;
    if (disableNavMeshAgent) {
        if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(false);
    }
    // Without this, the next report of the creature as visible would set aiEnabled again and undo
    // the stop.
    aiCullingEnabled = false;
    engine::Debug::Log("<color=#fa764e>Stopped</color> AI for " + ColouredName("#fa764e"));
}

void CreatureBehaviour::ForceMoveToDestination(CreatureMoveToInfo moveToInfo) {
    if (!aiEnabled || !AgentEnabled()) StartAi();
    // Has to come after StartAi, which turns culling on; otherwise leaving the camera's view would
    // switch the AI off in the middle of the walk.
    aiCullingEnabled = false;
    auto reached = std::move(moveToInfo.DestinationReachedCallback);
    // Wraps the caller's callback, which runs first and may itself stop the AI or destroy the
    // creature; both are checked before culling is turned back on.
    moveToInfo.DestinationReachedCallback = [reached = std::move(reached),
                                             self = engine::Handle<CreatureBehaviour>(this)] {
        if (reached) reached();
        if (CreatureBehaviour* creature = self.Get(); creature != nullptr && creature->aiEnabled) {
            creature->aiCullingEnabled = true;
        }
    };
    ClearAllActions();
    SetState(CreatureState::WALK_TO_DESTINATION, std::make_shared<CreatureMoveToInfo>(std::move(moveToInfo)));
}

void CreatureBehaviour::SetRoamingHome(const engine::Vector3& home, bool warpCreatureToPosition) {
    roamingHome = home;
    if (!warpCreatureToPosition) return;
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (agent == nullptr) {
        engine::Debug::LogWarning("SetRoamingHome(): " + gameObject()->name() + " has no NavMeshAgent to warp");
        return;
    }
    // The agent is enabled just for the warp and then put back, so moving a stopped creature does
    // not leave its agent running.
    const bool wasEnabled = agent->enabled();
    agent->SetEnabled(true);
    agent->Warp(home);
    agent->SetEnabled(wasEnabled);
}

void CreatureBehaviour::FeedAnimal(const AnimalFeedingParameters& animalFeedingParameters) {
    ClearAllActions();
    SetState(CreatureState::FEEDING, animalFeedingParameters);
}

void CreatureBehaviour::SetToSatisfiedAfterFeeding() {
    ClearAllActions();
    SetState(CreatureState::SATISFIED);
}

void CreatureBehaviour::SetToHungry() {
    ClearAllActions();
    SetState(CreatureState::DECIDING);
}

void CreatureBehaviour::ShowClickReaction() {
    // Tested before anything is cleared, so a click that is locked out or has no reaction leaves
    // the current action running.
    if (!Game::LockManager().IsInteractionAllowed(this, 0) || !aiOptions.HasClickReaction) return;
    ClearAllActions();
    SetState(CreatureState::PLAY_CLICK_REACTION);
}

void CreatureBehaviour::OnPointerClick(engine::PointerEventData&) { ShowClickReaction(); }

void CreatureBehaviour::OnNewPointOfInterestSpawned(PointOfInterestBase& point) {
    // Only an idle or roaming creature is diverted; one that is feeding or on a forced walk
    // carries on.
    if (state != CreatureState::IDLE && state != CreatureState::ROAMING) return;
    // A new point admits a creature as a decision would (whitelist, distance, cooldown, free
    // slot), without the chance draw.
    if (!aiOptions.CanVisitPointsOfInterest || !point.Admits(*this)) return;
    ClearAllActions();
    SetState(CreatureState::VISIT_POINT_OF_INTEREST, engine::Handle<PointOfInterestBase>(&point));
}

::tolvan::PoiCreatureLabel CreatureBehaviour::PoiCreatureLabel() const {
    return aiOptions.CanVisitPointsOfInterest ? aiOptions.HasPointOfInterestOptions.PoiCreatureLabel
                                              : PoiCreatureLabel::None;
}

int CreatureBehaviour::AccessableNavMeshAreas() const {
    // Without an agent the mask is 0, which contains no area.
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    return agent != nullptr ? agent->areaMask : 0;
}

void CreatureBehaviour::MinimizeNavMeshAgentRadius() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->radius = 0.1f;
}

void CreatureBehaviour::SetNavMeshAgentPriority(int priority) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->avoidancePriority = priority;
}

engine::Collider* CreatureBehaviour::ClickCollider() {
    // The search runs once, even when it finds nothing, so a collider added after the first call
    // is not noticed. Awake already makes that call for creatures with a click reaction.
    if (!clickColliderLookedUp) {
        _clickCollider = gameObject()->GetComponentInChildren<engine::Collider>(true);
        clickColliderLookedUp = true;
    }
    return _clickCollider.Get();
}

bool CreatureBehaviour::IsAnimatorValid() const {
    const engine::Animator* own = animator.Get();
    // Placeholder clips can be replaced only in an override controller, so an animator with a
    // plain controller, or none, does not count as valid.
    return own != nullptr && own->runtimeAnimatorController() && own->runtimeAnimatorController()->isOverride();
}

}  // namespace tolvan
