#include "avatars/ActorMovementBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "avatars/records/ActorDesc.h"
#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

namespace {

// Server milliseconds between two ground-height samples, and how far ahead they look.
constexpr int64_t kHeightSampleMs = 200;
constexpr float kTurnPerSecond = 14.0f;

}  // namespace

void ActorMovementBehaviour::Init(ActorView* owner) { actorView = owner; }

ActorView* ActorMovementBehaviour::Owner() const { return actorView.Get(); }

engine::Animator* ActorMovementBehaviour::ActorAnimator() {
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
    const float walkSpeed = owner->GetWalkSpeed();
    const float runSpeed = owner->GetRunSpeed();
    const bool run = clientPath->SpeedInMeterPerSec() > (walkSpeed + runSpeed) * 0.5f ||
                     std::abs(walkSpeed - runSpeed) < std::numeric_limits<float>::denorm_min();
    const ActorState moveState = run ? ActorState::Running : ActorState::Walking;
    FirePaceTrigger(moveState);
    walk = Walk{std::move(clientPath), moveState};
    StepWalk();
    OnMovementStarted.Post();
}

void ActorMovementBehaviour::FirePaceTrigger(ActorState moveState) {
    const ActorView* owner = Owner();
    if (owner == nullptr || owner->State() == moveState) return;
    if (engine::Animator* animator = ActorAnimator())
        animator->SetTrigger(moveState == ActorState::Running ? "TriggerRun" : "TriggerWalk");
}

void ActorMovementBehaviour::Update() {
    if (walk.path != nullptr) StepWalk();
}

bool ActorMovementBehaviour::StepWalk() {
    ActorView* owner = Owner();
    if (owner == nullptr) {
        walk = Walk{};
        return false;
    }
    if (!walk.started) {
        walk.started = true;
        walk.lastHeightSample = 0;
        walk.heightStart = 0.0f;
        walk.heightEnd = owner->Position().y;
        owner->SetState(walk.moveState);
    }
    if (walk.path == nullptr || walk.path->IsTargetReached()) {
        // However late the last frame came, the walk ends where the path does, as on every
        // other client.
        if (walk.path != nullptr) {
            const engine::Vector3 end = walk.path->PositionNow();
            ViewTransform()->SetPosition({end.x, ViewTransform()->position().y, end.z});
        }
        StopWalking(true);
        OnTargetReached();
        return false;
    }
    const ::tolvan::ActorDesc* desc = owner->ActorDesc();
    if (desc == nullptr) engine::Debug::LogError("actorView.ActorDesc is null (or wrong type)!");
    if (desc == nullptr || !desc->FreezeRotation) TurnAlong(walk.path->DirectionNow());
    const int64_t now = ClientPathfinding::ServerTimeNowInMs();
    if (now - walk.lastHeightSample > kHeightSampleMs) SampleHeight(now);
    const float t = std::clamp(static_cast<float>(now - walk.lastHeightSample) / kHeightSampleMs, 0.0f, 1.0f);
    const float height = walk.heightStart + t * (walk.heightEnd - walk.heightStart);
    const engine::Vector3 position = walk.path->PositionNow();
    ViewTransform()->SetPosition({position.x, height, position.z});
    return true;
}

void ActorMovementBehaviour::TurnAlong(const engine::Vector3& direction) {
    engine::Vector3 facing = direction;
    // Farmers stay upright; other actors pitch along slopes.
    if (dynamic_cast<const FarmerView*>(Owner()) != nullptr) facing.y = 0.0f;
    if (facing.sqrMagnitude() <= 0.0f) return;
    engine::Transform* turned = ViewTransform();
    const float factor = std::min(1.0f, engine::Time::deltaTime() * kTurnPerSecond);
    turned->SetRotation(engine::Quaternion::Lerp(turned->rotation(), engine::Quaternion::LookRotation(facing), factor));
}

void ActorMovementBehaviour::SampleHeight(int64_t now) {
    walk.heightStart = walk.heightEnd;
    const int64_t ahead = std::min<int64_t>(kHeightSampleMs, walk.path->TimeTillDestinationReached());
    const engine::Vector3 future = walk.path->GetFuturePosition(ahead);
    engine::NavMeshHit hit;
    const engine::Vector3 probe(future.x, ViewTransform()->position().y, future.z);
    if (engine::NavMesh::SamplePosition(probe, hit, 2.0f, Owner()->AccessableNavMeshAreas()))
        walk.heightEnd = hit.position.y;
    walk.lastHeightSample = now;
}

void ActorMovementBehaviour::StopWalking(bool transitionToIdle) {
    const ActorView* owner = Owner();
    if (owner == nullptr || !owner->IsMoving()) return;
    walk = Walk{};
    if (transitionToIdle) TransitionToIdle();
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
    if (onCurrentTargetReached) onCurrentTargetReached();
    if (owner != nullptr && owner->IsMe()) Game::EventBus().Post<TolvanEvent::PlayerReachedDestination>();
}

void ActorMovementBehaviour::InteractWithObject(InteractiveObjectView* /*interactiveObject*/) { TriggerHarvest(); }

void ActorMovementBehaviour::TriggerHarvest() {
    if (engine::Animator* animator = ActorAnimator()) animator->SetTrigger("TriggerHarvest");
}

void ActorMovementBehaviour::TransitionToIdle() {
    if (engine::Animator* animator = ActorAnimator()) animator->SetTrigger("TriggerIdle");
    if (ActorView* owner = Owner()) owner->SetState(ActorState::Idle);
}

void ActorMovementBehaviour::StopInteractionNow() {
    const ActorView* owner = Owner();
    if (owner != nullptr && owner->IsInteracting()) TransitionToIdle();
}

void ActorMovementBehaviour::MoveActorToLocally(const engine::Vector3& worldPosition,
                                                std::function<void()> onTargetReached) {
    const ActorView* owner = Owner();
    if (owner == nullptr) return;
    const engine::Vector3 start = owner->Position();
    const float speed = owner->GetWalkSpeed();
    walk = Walk{};
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(start, worldPosition, owner->AccessableNavMeshAreas(), path);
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
    onCurrentTargetReached = std::move(onTargetReached);
    FollowPath(std::move(clientPath));
}

}  // namespace tolvan
