/*
 * Walks an actor along a ClientPathfinding and switches its animator between poses. FollowPath
 * replaces the walk state and starts a routine that calls StepWalk once a frame until it returns
 * false. StepWalk places the actor, and on arrival calls StopWalking and then OnTargetReached,
 * which runs the stored callback. The pose methods fire animator triggers and, where asked, set
 * the ActorState on the owning view. Init has to bind that view first; until then FollowPath
 * returns without effect.
 */
#include "avatars/ActorMovementBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "avatars/ActorActivityReport.h"
#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "avatars/records/ActorDesc.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "ui/kernel/UiManager.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

namespace {

// Server milliseconds between two ground-height samples, and how far ahead they look.
constexpr int64_t kHeightSampleMs = 200;
// The share of the remaining turn made per second, before capping: a 0.02 s frame closes 0.28 of
// the angle, and a frame of about 0.071 s or longer completes the turn.
constexpr float kTurnPerSecond = 14.0f;
// A squared ground distance no walk step leaves between where it put the actor and where the
// actor is at the next step.
constexpr float kMovedElsewhereSqr = 1e-6f;

}  // namespace

void ActorMovementBehaviour::Init(ActorView* owner) { actorView = owner; }

ActorView* ActorMovementBehaviour::Owner() const { return actorView.Get(); }

engine::Animator* ActorMovementBehaviour::ActorAnimator() {
    // Held by handle, so once the cached animator is gone the lookup below runs again.
    if (engine::Animator* cached = actorAnimatorCached.Get()) return cached;
    const ActorView* owner = Owner();
    engine::GameObject* model = owner != nullptr ? owner->ActorModel() : nullptr;
    if (model == nullptr) return nullptr;
    engine::Animator* found = model->GetComponentInChildren<engine::Animator>(true);
    actorAnimatorCached = found;
    return found;
}

engine::Transform* ActorMovementBehaviour::ViewTransform() const {
    const ActorView* owner = Owner();
    return owner != nullptr ? owner->transform() : transform();
}

void ActorMovementBehaviour::FollowPath(const std::vector<engine::Vector3>& corners, int64_t startTime) {
    const ActorView* owner = Owner();
    // Without an owner the speed is 0, which the path refuses, so no walk starts.
    FollowPath(corners, startTime, owner != nullptr ? owner->GetWalkSpeed() : 0.0f);
}

void ActorMovementBehaviour::FollowPath(const std::vector<engine::Vector3>& corners, int64_t /*startTime*/,
                                        float speed) {
    // A refused path (no corners, no positive speed) is logged by the path itself.
    if (auto path = ClientPathfinding::Create(corners, speed, 0.0f)) FollowPath(std::move(path));
}

void ActorMovementBehaviour::FollowPath(std::shared_ptr<ClientPathfinding> clientPath) {
    ActorView* owner = Owner();
    if (owner == nullptr || clientPath == nullptr) return;
    engine::Component* host = WalkHost();
    // The old routine has to stop before the new walk is stored, or two routines would step the
    // same walk.
    StopWalkRoutine();
    const float walkSpeed = owner->GetWalkSpeed();
    const float runSpeed = owner->GetRunSpeed();
    // The pace follows the path's speed: with a walk speed of 2 and a run speed of 5 the limit is
    // 3.5, so 4 runs and 3 walks. The second condition holds when both speeds are equal, and such
    // an actor runs.
    const bool run = clientPath->SpeedInMeterPerSec() > (walkSpeed + runSpeed) * 0.5f ||
                     std::abs(walkSpeed - runSpeed) < std::numeric_limits<float>::denorm_min();
    const ActorState moveState = run ? ActorState::Running : ActorState::Walking;
    // Compares with the owner's present state, so it must precede the first step, which sets the
    // new one. An actor already in this pace keeps its animation without a restart.
    FirePaceTrigger(moveState);
    // A fresh Walk also clears `started` and `placed`, so the first step sets up again and does
    // not compare the actor with a spot from the previous walk.
    walk = Walk{std::move(clientPath), moveState};
    if (host != nullptr) {
        walkRoutine = host->StartCoroutine(WalkRoutine(engine::Handle<ActorMovementBehaviour>(this)));
    } else {
        // With nothing to run the routine the walk is cleared again, so IsWalking does not report
        // a path that nobody steps.
        engine::Debug::LogErrorFormat("{}: a hidden actor without a window manager to walk it; it stays",
                                      gameObject()->name());
        walk = Walk{};
    }
    OnMovementStarted.Post();
}

engine::Component* ActorMovementBehaviour::WalkHost() {
    if (gameObject()->activeInHierarchy()) return this;
    UiManager* ui = Game::UI().Get();
    return ui != nullptr && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

// Also called when no walk is running, with an empty handle.
void ActorMovementBehaviour::StopWalkRoutine() {
    walkRoutine.Stop();
    walkRoutine = {};
}

// Steps first and waits afterwards, which is why the first placement happens inside
// StartCoroutine. It works through `self` alone, as the component may be destroyed between two
// frames.
engine::Routine ActorMovementBehaviour::WalkRoutine(engine::Handle<ActorMovementBehaviour> self) {
    // The routine may run on the window manager and outlive the actor; it ends with it.
    while (self && self->StepWalk()) co_await engine::NextFrame{};
}

void ActorMovementBehaviour::FirePaceTrigger(ActorState moveState) {
    const ActorView* owner = Owner();
    if (owner == nullptr || owner->State() == moveState) return;
    // The hashes come from virtual methods, so a derived behaviour can bring its own gait.
    if (engine::Animator* animator = ActorAnimator())
        animator->SetTrigger(moveState == ActorState::Running ? GetTriggerRunHash() : GetTriggerWalkHash());
}

// The routine may be hosted by the window manager, which does not end along with this component.
void ActorMovementBehaviour::OnDestroy() { StopWalkRoutine(); }

bool ActorMovementBehaviour::StepWalk() {
    ActorView* owner = Owner();
    if (owner == nullptr) {
        walk = Walk{};
        return false;
    }
    if (!walk.started) {
        walk.started = true;
        // Zero makes the sample overdue, so this same step takes one. SampleHeight then uses
        // heightEnd, the actor's present height, as its start, and the walk begins without a
        // vertical jump.
        walk.lastHeightSample = 0;
        walk.heightStart = 0.0f;
        walk.heightEnd = owner->Position().y;
        lastReportedAt = ClientPathfinding::ServerTimeNowInMs();
        owner->SetState(walk.moveState);
    }
    // A teleport put the actor elsewhere: the walk ends where the server placed it instead
    // of snapping it back onto the old path.
    if (MovedFromElsewhere()) {
        // OnTargetReached is not called here: an interrupted walk is not an arrival.
        StopWalking(true);
        return false;
    }
    if (walk.path == nullptr || walk.path->IsTargetReached()) {
        // However late the last frame came, the walk ends where the path does, as on every
        // other client.
        if (walk.path != nullptr) {
            const engine::Vector3 end = walk.path->PositionNow();
            // Sets the ground position and keeps the height the actor has now.
            ViewTransform()->SetPosition({end.x, ViewTransform()->position().y, end.z});
        }
        // Stopping comes first because the arrival callback may start a new walk, which a later
        // StopWalking would wipe out. The false below then ends this routine, not the new one.
        StopWalking(true);
        OnTargetReached();
        return false;
    }
    const ::tolvan::ActorDesc* desc = owner->ActorDesc();
    // A missing description does not stop the walk; the actor turns as if its rotation were not
    // frozen.
    if (desc == nullptr) engine::Debug::LogError("actorView.ActorDesc is null (or wrong type)!");
    if (desc == nullptr || !desc->FreezeRotation) TurnAlong(walk.path->DirectionNow());
    const int64_t now = ClientPathfinding::ServerTimeNowInMs();
    if (now - walk.lastHeightSample > kHeightSampleMs) SampleHeight(now);
    // Progress from one height sample to the next. Sampled at 1000 with heights 2.0 and 2.4, the
    // time 1050 gives t = 0.25 and a height of 2.1. The clamp keeps the height between the two
    // samples when the clock lies outside the interval.
    const float t = std::clamp(static_cast<float>(now - walk.lastHeightSample) / kHeightSampleMs, 0.0f, 1.0f);
    const float height = walk.heightStart + t * (walk.heightEnd - walk.heightStart);
    const engine::Vector3 position = walk.path->PositionNow();
    ViewTransform()->SetPosition({position.x, height, position.z});
    // Remembers this placement for MovedFromElsewhere in the next step, so it has to match what
    // was just written to the transform.
    walk.placed = true;
    walk.placedX = position.x;
    walk.placedZ = position.z;
    ActorActivityReport::Moving(*owner, now, lastReportedAt);
    return true;
}

bool ActorMovementBehaviour::MovedFromElsewhere() const {
    // Before the first placement there is nothing to compare with.
    if (!walk.placed) return false;
    const engine::Vector3 at = ViewTransform()->position();
    const float dx = at.x - walk.placedX;
    const float dz = at.z - walk.placedZ;
    // Height is left out of the comparison. The limit is squared: 1e-6 stands for a distance of
    // 0.001, so rounding does not end a walk.
    return dx * dx + dz * dz > kMovedElsewhereSqr;
}

void ActorMovementBehaviour::TurnAlong(const engine::Vector3& direction) {
    engine::Vector3 facing = direction;
    // Farmers stay upright; other actors pitch along slopes.
    if (dynamic_cast<const FarmerView*>(Owner()) != nullptr) facing.y = 0.0f;
    // A zero direction has no facing to turn to. This also catches a farmer's purely vertical
    // direction, flattened above.
    if (facing.sqrMagnitude() <= 0.0f) return;
    engine::Transform* turned = ViewTransform();
    const float factor = std::min(1.0f, engine::Time::deltaTime() * kTurnPerSecond);
    turned->SetRotation(engine::Quaternion::Lerp(turned->rotation(), engine::Quaternion::LookRotation(facing), factor));
}

void ActorMovementBehaviour::SampleHeight(int64_t now) {
    // The old goal becomes the new start, so the height carries on from where the last interval
    // led.
    walk.heightStart = walk.heightEnd;
    // Near the end the look-ahead shrinks to the time left: with 80 ms to go it samples 80 ms
    // ahead.
    const int64_t ahead = std::min<int64_t>(kHeightSampleMs, walk.path->TimeTillDestinationReached());
    const engine::Vector3 future = walk.path->GetFuturePosition(ahead);
    engine::NavMeshHit hit;
    const engine::Vector3 probe(future.x, ViewTransform()->position().y, future.z);
    // Searches within 2 units of the probe, in the areas the owner may enter. On a miss heightEnd
    // keeps its value, equal to heightStart, and the actor stays level until the next sample.
    // StepWalk has already made sure that the owner exists.
    if (engine::NavMesh::SamplePosition(probe, hit, 2.0f, Owner()->AccessableNavMeshAreas()))
        walk.heightEnd = hit.position.y;
    walk.lastHeightSample = now;
}

void ActorMovementBehaviour::StopWalking(bool transitionToIdle) {
    const ActorView* owner = Owner();
    // Goes by the owner's state, not by the stored path: an owner that is not moving is left alone
    // and no event is posted.
    if (owner == nullptr || !owner->IsMoving()) return;
    StopWalkRoutine();
    walk = Walk{};
    // Without the transition the owner keeps its moving state, and the caller has to set the next
    // one.
    if (transitionToIdle) TransitionToIdle();
    // Posted last, so listeners find CurrentPath already empty.
    OnMovementStopped.Post();
}

void ActorMovementBehaviour::OnTargetReached() {
    ActorView* owner = Owner();
    // What the player sees of a walk's end; the headless display prints it.
    if (owner != nullptr && !owner->IsMe()) {
        const engine::Vector3 at = owner->Position();
        engine::UiPresenter::Notice(
            fmt::format("world: actor {} arrived at ({:.1f}, {:.1f})", owner->ObjectId, at.x, at.z));
    }
    // Taken before it runs: a later walk that names no arrival must not repeat this one's.
    const std::function<void()> reached = std::exchange(onCurrentTargetReached, nullptr);
    if (reached) reached();
    // Sent for the player's own actor whether or not a callback was set.
    if (owner != nullptr && owner->IsMe()) Game::EventBus().Post<TolvanEvent::PlayerReachedDestination>();
}

// The object itself plays no part here; the base behaviour just fires the harvest trigger.
void ActorMovementBehaviour::InteractWithObject(InteractiveObjectView* /*interactiveObject*/) { TriggerHarvest(); }

void ActorMovementBehaviour::TriggerHarvest() {
    if (engine::Animator* animator = ActorAnimator()) animator->SetTrigger(AnimHashes::Harvest);
}

void ActorMovementBehaviour::TransitionToIdle() {
    if (engine::Animator* animator = ActorAnimator()) animator->SetTrigger(AnimHashes::Idle);
    // The state changes even when there is no animator to show it.
    if (ActorView* owner = Owner()) owner->SetState(ActorState::Idle);
}

void ActorMovementBehaviour::StopInteractionNow() {
    const ActorView* owner = Owner();
    // Acts on an interacting owner alone, so a walking or sitting one is not pushed into idle.
    if (owner != nullptr && owner->IsInteracting()) TransitionToIdle();
}

void ActorMovementBehaviour::MoveActorToLocally(const engine::Vector3& worldPosition,
                                                std::function<void()> onTargetReached) {
    const ActorView* owner = Owner();
    if (owner == nullptr) return;
    const engine::Vector3 start = owner->Position();
    // Taking the walk speed makes FollowPath choose the walking pace, provided the run speed is
    // the higher one.
    const float speed = owner->GetWalkSpeed();
    StopWalkRoutine();
    walk = Walk{};
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(start, worldPosition, owner->AccessableNavMeshAreas(), path);
    // A path with corners and any status other than PathInvalid is accepted, so one that ends
    // short of the destination is still walked as far as it leads.
    if (path.status() == engine::NavMeshPathStatus::PathInvalid || path.corners().empty()) {
        engine::Debug::LogWarningFormat(
            "Npc {} can't reach wanted destination ({}, {}, {}) from pos ({}, {}, {}) accessable areas: {}",
            gameObject()->name(), worldPosition.x, worldPosition.y, worldPosition.z, start.x, start.y, start.z,
            owner->AccessableNavMeshAreas());
        return;
    }
    if (auto clientPath = ClientPathfinding::Create(path, speed, 0.0f))
        MoveActorToLocally(std::move(clientPath), std::move(onTargetReached));
}

void ActorMovementBehaviour::MoveActorToLocally(std::shared_ptr<ClientPathfinding> clientPath,
                                                std::function<void()> onTargetReached) {
    // Stored before the walk starts, because a path that has already ended arrives inside
    // FollowPath. It replaces the previous callback, also when the new one is empty.
    onCurrentTargetReached = std::move(onTargetReached);
    FollowPath(std::move(clientPath));
}

// An owner that is not a farmer counts as having no tool.
bool ActorMovementBehaviour::OwnerHasTool() const {
    const auto* farmer = dynamic_cast<const FarmerView*>(Owner());
    return farmer != nullptr && farmer->HasToolEquipped();
}

void ActorMovementBehaviour::Pose(std::initializer_list<int32_t> resets, int32_t withTool, int32_t noTool,
                                  const ActorState* after) {
    if (engine::Animator* animator = ActorAnimator()) {
        // Resets come before the new trigger because the two sets may overlap, as in
        // TransitionToIdleFromFriendUi; the other order would cancel the trigger just fired.
        for (const int32_t reset : resets) animator->ResetTrigger(reset);
        animator->SetTrigger(OwnerHasTool() ? withTool : noTool);
    }
    if (ActorView* owner = Owner(); owner != nullptr && after != nullptr) owner->SetState(*after);
}

void ActorMovementBehaviour::TransitionToSitting() {
    constexpr ActorState after = ActorState::Sitting;
    // A leftover stand-up trigger would lift the actor out of the pose again, so both variants are
    // cleared first.
    Pose({AnimHashes::IdleFromSittingNoTool, AnimHashes::IdleFromSittingWithTool}, AnimHashes::SitWithTool,
         AnimHashes::SitNoTool, &after);
}

void ActorMovementBehaviour::TransitionToSleeping() {
    constexpr ActorState after = ActorState::Sleeping;
    Pose({AnimHashes::IdleFromSleepingNoTool, AnimHashes::IdleFromSleepingWithTool}, AnimHashes::SleepWithTool,
         AnimHashes::SleepNoTool, &after);
}

void ActorMovementBehaviour::TransitionToIdleFromSitting() {
    // Passes no state: the animator's sitting state sets Idle when it is left.
    Pose({}, AnimHashes::IdleFromSittingWithTool, AnimHashes::IdleFromSittingNoTool, nullptr);
}

void ActorMovementBehaviour::TransitionToIdleFromSleeping() {
    Pose({}, AnimHashes::IdleFromSleepingWithTool, AnimHashes::IdleFromSleepingNoTool, nullptr);
}

void ActorMovementBehaviour::TriggerOpenWorldMapUi() {
    constexpr ActorState after = ActorState::OpeningWorldMap;
    Pose({}, AnimHashes::OpenWorldMapWithTool, AnimHashes::OpenWorldMapNoTool, &after);
}

void ActorMovementBehaviour::TriggerOpenFriendUi() {
    constexpr ActorState after = ActorState::OpeningFriendUi;
    // Clears pending leave and sleep triggers first, so that none of them takes over from the
    // opening pose.
    ResetIdleTriggers();
    Pose({}, AnimHashes::OpenFriendUiWithTool, AnimHashes::OpenFriendUiNoTool, &after);
}

void ActorMovementBehaviour::TransitionToIdleFromFriendUi() {
    constexpr ActorState after = ActorState::Idle;
    // Both variants are cleared, since the tool may have changed since one was set; the matching
    // one is then fired.
    Pose({AnimHashes::IdleFromFriendUiNoTool, AnimHashes::IdleFromFriendUiWithTool},
         AnimHashes::IdleFromFriendUiWithTool, AnimHashes::IdleFromFriendUiNoTool, &after);
}

void ActorMovementBehaviour::TransitionToIdleFromWorldMap() {
    constexpr ActorState after = ActorState::Idle;
    Pose({}, AnimHashes::IdleFromWorldMapWithTool, AnimHashes::IdleFromWorldMapNoTool, &after);
}

void ActorMovementBehaviour::ResetIdleTriggers() {
    engine::Animator* animator = ActorAnimator();
    if (animator == nullptr) return;
    // Besides the return-to-idle triggers the list holds the two that start sleeping.
    for (const int32_t trigger :
         {AnimHashes::IdleFromFriendUiNoTool, AnimHashes::IdleFromFriendUiWithTool, AnimHashes::SleepNoTool,
          AnimHashes::SleepWithTool, AnimHashes::IdleFromSleepingNoTool, AnimHashes::IdleFromSleepingWithTool})
        animator->ResetTrigger(trigger);
}

int32_t ActorMovementBehaviour::GetTriggerRunHash() const { return AnimHashes::Run; }

int32_t ActorMovementBehaviour::GetTriggerWalkHash() const { return AnimHashes::Walk; }

// Names an animator state, whereas the two methods above name triggers.
int32_t ActorMovementBehaviour::GetStateRunHash() const { return AnimHashes::StateRun; }

}  // namespace tolvan
