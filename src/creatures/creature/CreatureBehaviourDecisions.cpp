// CreatureBehaviour's per-frame decision step: farmer distances, the flee and follow checks,
// the choice between idling, roaming and points of interest, and each state's work action.

#include <algorithm>
#include <limits>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "creatures/SwitchStateAction.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/CreatureFeedingAiAction.h"
#include "creatures/creature/CreatureFleeAiAction.h"
#include "creatures/creature/CreatureFollowPlayerAiAction.h"
#include "creatures/creature/CreatureMoveToDestinationAiAction.h"
#include "creatures/creature/CreaturePlayReactionAiAction.h"
#include "creatures/creature/CreatureRoamingAiAction.h"
#include "creatures/creature/CreatureSatisfiedAfterFeedingAiAction.h"
#include "creatures/creature/CreatureVisitPointOfInterestAiAction.h"
#include "creatures/creature/CritterIdleAiAction.h"
#include "creatures/creature/PointOfInterestBase.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tutorial/TutorialHacks.h"

namespace tolvan {

namespace {

// These are the states a near farmer may interrupt. Feeding, being satisfied, a click reaction, a
// point of interest visit and a walk to a destination run on undisturbed. FLEE_FROM_PLAYER is
// included so that the distances stay current during a flight.
bool FleeCheckApplies(CreatureState state) {
    return state == CreatureState::DECIDING || state == CreatureState::IDLE || state == CreatureState::ROAMING ||
           state == CreatureState::FLEE_FROM_PLAYER;
}

// Leaves out FLEE_FROM_PLAYER. DoAction runs FleeCheck first, so a creature that has just begun to
// flee fails this test, and fleeing wins over following in the same frame.
bool FollowCheckApplies(CreatureState state) {
    return state == CreatureState::DECIDING || state == CreatureState::IDLE || state == CreatureState::ROAMING ||
           state == CreatureState::FOLLOW_PLAYER;
}

}  // namespace

// The farmer checks come first because they may replace the state that the rest of the step works
// on. A successful decision calls this method again, so the new state's action is queued in the
// same frame instead of one frame later.
void CreatureBehaviour::DoAction() {
    if (!aiEnabled) return;
    FleeCheck();
    FollowCheck();
    if (state == CreatureState::DECIDING) {
        MakeDecision();
        if (state != CreatureState::DECIDING) {
            // Rearms the error below: it is logged once for a run of failed decisions, not once a
            // frame, and again if decisions fail after one has succeeded.
            emptyDecisionLogged = false;
            DoAction();
        } else if (!emptyDecisionLogged) {
            emptyDecisionLogged = true;
            engine::Debug::LogError("Infinite Loop or no idle/roaming behaviors enabled!! " + gameObject()->name());
        }
        return;
    }
    // Without this test each frame would queue another copy of the state's work behind the one
    // still running.
    if (ActionInProgress()) return;
    QueueWorkAction();
}

// Queues a state switch behind the work action, so that the state changes only after that work and
// the next DoAction sees the new state.
void CreatureBehaviour::QueueFollowUp(CreatureState followUp) {
    QueueAction(std::make_shared<SwitchStateAction<CreatureState>>(followUp, *this));
}

// Turns the current state into one action plus, for most states, the switch that follows it. It
// relies on DoAction having found no action in progress.
void CreatureBehaviour::QueueWorkAction() {
    switch (state) {
        case CreatureState::IDLE:
            QueueAction(std::make_shared<CritterIdleAiAction>(*this));
            QueueFollowUp(CreatureState::DECIDING);
            return;
        case CreatureState::ROAMING: {
            // isFollowing can still be set while the creature roams, namely after it has caught up
            // with a farmer who stands still. It then wanders around that farmer; with an empty
            // list or a farmer that is gone it roams around roamingHome.
            const FarmerView* nearest =
                isFollowing && !farmerDistancesSorted->empty() ? farmerDistancesSorted->front().Farmer.Get() : nullptr;
            const engine::Vector3 origin = nearest != nullptr ? nearest->transform()->position() : roamingHome;
            QueueAction(std::make_shared<CreatureRoamingAiAction>(*this, origin));
            // The forced idle is dropped when the creature cannot idle, and the next state is then
            // decided as usual.
            const bool idleNext = aiOptions.RoamOptions.ForceIdleAfterRoaming && aiOptions.CanIdle;
            QueueFollowUp(idleNext ? CreatureState::IDLE : CreatureState::DECIDING);
            return;
        }
        case CreatureState::FOLLOW_PLAYER:
            QueueAction(std::make_shared<CreatureFollowPlayerAiAction>(*this));
            QueueFollowUp(CreatureState::DECIDING);
            return;
        case CreatureState::FLEE_FROM_PLAYER:
            QueueAction(std::make_shared<CreatureFleeAiAction>(*this));
            QueueFollowUp(CreatureState::DECIDING);
            return;
        case CreatureState::PLAY_CLICK_REACTION:
            engine::Debug::Log("Start click reaction...");
            QueueAction(std::make_shared<CreaturePlayReactionAiAction>(*this));
            QueueFollowUp(CreatureState::DECIDING);
            return;
        case CreatureState::VISIT_POINT_OF_INTEREST: {
            engine::Debug::Log("Start visiting a Point of Interest...");
            // The pointer form of any_cast gives null instead of throwing when the context holds
            // another type or nothing.
            const auto* point = std::any_cast<engine::Handle<PointOfInterestBase>>(&stateContext);
            if (point != nullptr && *point) {
                QueueAction(std::make_shared<CreatureVisitPointOfInterestAiAction>(*this, *point->Get()));
            } else {
                engine::Debug::LogError("PoI is null. This shouldn't happen.");
            }
            // Queued even when the point is gone, so the creature returns to DECIDING instead of
            // hitting the same error every frame.
            QueueFollowUp(CreatureState::DECIDING);
            return;
        }
        case CreatureState::WALK_TO_DESTINATION: {
            const auto* info = std::any_cast<std::shared_ptr<CreatureMoveToInfo>>(&stateContext);
            if (info == nullptr || !*info) {
                engine::Debug::LogError("A walk to a destination without a move request for " + gameObject()->name());
                QueueFollowUp(CreatureState::DECIDING);
                return;
            }
            QueueAction(std::make_shared<CreatureMoveToDestinationAiAction>(*this, *info));
            // The request names the state after the walk, so a caller can chain a move into
            // something other than a new decision.
            QueueFollowUp((*info)->NextState);
            return;
        }
        case CreatureState::FEEDING: {
            const auto* parameters = std::any_cast<AnimalFeedingParameters>(&stateContext);
            // Without feeding parameters in the context the defaults are used for both the action
            // and the choice of follow-up.
            const AnimalFeedingParameters feeding = parameters != nullptr ? *parameters : AnimalFeedingParameters{};
            QueueAction(std::make_shared<CreatureFeedingAiAction>(*this, feeding));
            QueueFollowUp(feeding.IsSatisfiedAfterFeeding ? CreatureState::SATISFIED : CreatureState::DECIDING);
            return;
        }
        // The one state with an action but no switch queued behind it here.
        case CreatureState::SATISFIED:
            QueueAction(std::make_shared<CreatureSatisfiedAfterFeedingAiAction>(*this));
            return;
        case CreatureState::DECIDING: return;
    }
    // Each case returns, so only a state value without a case gets here, and nothing is queued for
    // it.
    engine::Debug::LogError("Unhandled behaviour state " + std::to_string(static_cast<int>(state)) + " for " +
                            gameObject()->name());
}

void CreatureBehaviour::FleeCheck() {
    if (!aiOptions.WillFleeFromPlayer || !FleeCheckApplies(state)) return;
    UpdateFarmerDistances();
    // The list is sorted, so its front is the nearest farmer. A creature already fleeing is left
    // alone, as clearing its actions each frame would restart the flight over and over.
    if (!farmerDistancesSorted->empty() &&
        farmerDistancesSorted->front().Distance < aiOptions.FleeOptionsData.FleeReactionDistance &&
        state != CreatureState::FLEE_FROM_PLAYER) {
        ClearAllActions();
        SetState(CreatureState::FLEE_FROM_PLAYER);
    }
}

// Two distances keep the creature from flickering between following and not. With start 3 and stop
// 8, a farmer at 2 starts the follow, a walking farmer at 5 keeps it going, and one at 9 ends it.
// At 5 without an earlier follow nothing happens.
void CreatureBehaviour::FollowCheck() {
    if (!aiOptions.WillFollowPlayer || !FollowCheckApplies(state)) return;
    UpdateFarmerDistances();
    if (farmerDistancesSorted->empty()) return;
    const FarmerDistance& nearest = farmerDistancesSorted->front();
    const float d = nearest.Distance;
    const float start = aiOptions.FollowOptions.FollowStartStopReactionDistance.x;
    const float stop = aiOptions.FollowOptions.FollowStartStopReactionDistance.y;
    const FarmerView* farmer = nearest.Farmer.Get();
    const bool moving = farmer != nullptr && farmer->IsMoving();
    if (!isFollowing) {
        if (d < start) BeginFollowing();
        return;
    }
    // The farmer is close and stands still, so there is nothing to follow and the creature does
    // something else, with isFollowing still set. In DECIDING the choice is left to DoAction,
    // which makes it right after this check.
    if (d < start && !moving) {
        if (state != CreatureState::DECIDING) MakeDecision();
        return;
    }
    if (moving && start <= d && d < stop) {
        BeginFollowing();
    } else if (d > stop && state != CreatureState::DECIDING) {
        ClearAllActions();
        MakeDecision();
        isFollowing = false;
    }
}

// Does nothing when the state is already FOLLOW_PLAYER, so a running follow is not restarted.
// isFollowing outlives that state: the follow action hands over to DECIDING without clearing it.
void CreatureBehaviour::BeginFollowing() {
    if (state == CreatureState::FOLLOW_PLAYER) return;
    ClearAllActions();
    SetState(CreatureState::FOLLOW_PLAYER);
    isFollowing = true;
}

// Measures the farmers again only when needed. The next measurement is due when the first farmer
// could meet the creature with both at full speed: at distance 12, with a farmer speed of 4 and a
// creature speed of 2, that is 12 / 6 = 2 seconds. Until then the list keeps the distances last
// measured.
void CreatureBehaviour::UpdateFarmerDistances() {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    const float speed = agent != nullptr ? agent->speed : 0.0f;
    const float now = engine::Time::realtimeSinceStartup();
    if (std::abs(speed - creatureSpeedLastCheck) <= 0.01f && now < timeNextDistanceUpdate && ListedFarmersStayed())
        return;
    creatureSpeedLastCheck = speed;
    // Emptied in place, not replaced, because the follow and flee actions hold a pointer to this
    // same list.
    farmerDistancesSorted->clear();
    timeNextDistanceUpdate = std::numeric_limits<float>::infinity();
    const engine::Vector3 position = agent != nullptr ? agent->transform()->position() : transform()->position();
    for (const engine::Handle<FarmerView>& handle : Game::PlayersInScene()) {
        const FarmerView* farmer = handle.Get();
        if (farmer == nullptr) continue;
        const float distance = engine::Vector3::Distance(farmer->transform()->position(), position);
        farmerDistancesSorted->push_back({handle, distance});
        const float closing = std::max(farmer->GetRunSpeed(), farmer->GetWalkSpeed()) + speed;
        // Neither moving: nothing can change until a speed does.
        if (closing > 0.0f) timeNextDistanceUpdate = std::min(timeNextDistanceUpdate, now + distance / closing);
    }
    // Zero makes the time test above fail, so an empty list is rebuilt on each call and a farmer
    // who arrives is noticed at once.
    if (farmerDistancesSorted->empty()) timeNextDistanceUpdate = 0.0f;
    // Callers read only the front as the nearest farmer. Being stable, the sort keeps farmers at
    // equal distance in scene order.
    std::stable_sort(farmerDistancesSorted->begin(), farmerDistancesSorted->end(),
                     [](const FarmerDistance& a, const FarmerDistance& b) { return a.Distance < b.Distance; });
}

// True for an empty list; the zero update time then forces the rebuild instead.
bool CreatureBehaviour::ListedFarmersStayed() const {
    const std::vector<engine::Handle<FarmerView>>& inScene = Game::PlayersInScene();
    return std::all_of(farmerDistancesSorted->begin(), farmerDistancesSorted->end(), [&](const FarmerDistance& entry) {
        return entry.Farmer.Exists() && std::find(inScene.begin(), inScene.end(), entry.Farmer) != inScene.end();
    });
}

// Takes the first point that allows the interaction, in list order, not the nearest one.
bool CreatureBehaviour::TryChoosePointOfInterest() {
    const HasPointOfInterestOptionsData& options = aiOptions.HasPointOfInterestOptions;
    if (!aiOptions.CanVisitPointsOfInterest) return false;
    if (options.DisableInTutorial && !TutorialHacks::HasTutorialCompleted()) return false;
    for (const engine::Handle<PointOfInterestBase>& point : PointOfInterestBase::AllPointsOfInterest()) {
        if (point && point->AllowInteraction(*this)) {
            // The handle becomes the state context. QueueWorkAction casts it back to exactly this
            // handle type, so the two must change together.
            SetState(CreatureState::VISIT_POINT_OF_INTEREST, point);
            return true;
        }
    }
    return false;
}

// A point of interest comes before the weighted choice between idling and roaming. When neither is
// allowed the state stays as it was, which DoAction reports if that is DECIDING.
void CreatureBehaviour::MakeDecision() {
    if (TryChoosePointOfInterest()) return;
    const bool tutorialDone = TutorialHacks::HasTutorialCompleted();
    const StateProbabilityWeights weights[] = {
        {CreatureState::IDLE, static_cast<float>(aiOptions.IdleOptions.IdleProbabilityWeight), aiOptions.CanIdle},
        {CreatureState::ROAMING, aiOptions.RoamOptions.RoamProbabilityWeight,
         aiOptions.CanRoam && (!aiOptions.RoamOptions.DisableInTutorial || tutorialDone)},
    };
    float sum = 0.0f;
    for (const StateProbabilityWeights& entry : weights) {
        if (entry.CanDo) sum += entry.Weight;
    }
    // With idle weight 1 and roam weight 3 the sum is 4. A random 0.2 gives threshold 0.8, which
    // idle's running total of 1 reaches; 0.5 gives 2, which is reached only with roaming at 4.
    const float threshold = sum * engine::Random::Value();
    float total = 0.0f;
    for (const StateProbabilityWeights& entry : weights) {
        if (!entry.CanDo) continue;
        total += entry.Weight;
        // Being inclusive, this lets a threshold equal to the sum pick the last allowed entry, and
        // zero weights pick the first allowed one.
        if (total >= threshold) {
            SetState(entry.State);
            return;
        }
    }
}

}  // namespace tolvan
