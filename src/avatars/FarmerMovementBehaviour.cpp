#include "avatars/FarmerMovementBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "avatars/WalkPathRenderer.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "core/ModuleSender.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void FarmerMovementBehaviour::Init(FarmerView* farmerView, engine::Camera* camera) {
    farmer = farmerView;
    markerCamera = camera;
}

FarmerView* FarmerMovementBehaviour::Farmer() const {
    if (FarmerView* bound = farmer.Get()) return bound;
    return GetComponent<FarmerView>();
}

bool FarmerMovementBehaviour::MoveFarmerTo(const engine::Vector3& worldPosition, float requiredInteractionVicinity,
                                           engine::Handle<ObjView> /*destinationView*/,
                                           std::function<void()> onTargetReached, float interactionDistance,
                                           bool drawPath, float equalDistanceSquared) {
    if (const FarmerView* view = Farmer(); view != nullptr && !view->CanMove) return false;
    engine::Vector3 point;
    if (!NavMeshHelper::SampleNearestPoint(worldPosition, TargetSearchDistance, point)) {
        engine::Debug::Log("FarmerMovementBehaviour: no walkable point near the target");
        return false;
    }
    // The farmer stops at the interaction distance when it is given, else at the vicinity.
    const float stop = interactionDistance > 0.0f ? interactionDistance : requiredInteractionVicinity * 0.5f;
    if (walking && engine::Vector3(point - target).sqrMagnitude() <= equalDistanceSquared) {
        onReached = std::move(onTargetReached);
        return true;
    }
    const engine::Vector3 from = transform()->position();
    engine::NavMeshPath path;
    corners = NavMeshHelper::GetPath(path, from, point, engine::NavMesh::AllAreas)
                  ? ClientPathfinding::NavMeshPathToCorners(path)
                  : std::vector<engine::Vector3>{};
    if (corners.empty() || engine::Vector3(corners.back() - point).sqrMagnitude() > equalDistanceSquared) {
        corners = {from, point};
    }
    const FarmerView* view = Farmer();
    CurrentWalkPath =
        ClientPathfinding::Create(corners, view != nullptr ? view->GetWalkSpeed() : FarmerView::DefaultWalkSpeed, 0.0f);
    target = point;
    nextCorner = corners.size() > 1 ? 1 : 0;
    stopDistance = std::max(stop, std::sqrt(equalDistanceSquared) * 0.1f);
    onReached = std::move(onTargetReached);
    walking = true;
    if (WalkPathRenderer* marker = GetComponent<WalkPathRenderer>(); marker != nullptr && drawPath)
        marker->DrawPath(corners, true, CurrentWalkPath != nullptr ? CurrentWalkPath->DurationInSecs() : 0.0f);
    OnMovementStarted.Post();
    return true;
}

bool FarmerMovementBehaviour::MoveFarmerTo(const engine::Vector3& worldPosition) {
    return MoveFarmerTo(worldPosition, 1.0f, {}, nullptr, 0.0f, true, 0.0625f);
}

void FarmerMovementBehaviour::StopWalking(bool transitionToIdle) {
    walking = false;
    onReached = nullptr;
    CurrentWalkPath.reset();
    ActorMovementBehaviour::StopWalking(transitionToIdle);
}

void FarmerMovementBehaviour::HandleUnreachableTargetSelection(const engine::Vector3& worldPosition) {
    if (walking) StopWalking(true);
    if (WalkPathRenderer* marker = GetComponent<WalkPathRenderer>()) marker->DrawX(worldPosition);
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Post();
}

std::string FarmerMovementBehaviour::WalkSummary() const {
    if (walking) return fmt::format("walking to ({:.1f}, {:.1f})", target.x, target.z);
    if (lastArrival) return fmt::format("arrived at ({:.1f}, {:.1f})", lastArrival->x, lastArrival->z);
    return {};
}

void FarmerMovementBehaviour::Update() {
    if (!walking) return;
    engine::Transform* placed = transform();
    const FarmerView* view = Farmer();
    float step = (view != nullptr ? view->GetWalkSpeed() : FarmerView::DefaultWalkSpeed) * engine::Time::deltaTime();
    // Corners before the last are passed through; only the target has a stop distance.
    while (nextCorner + 1 < corners.size()) {
        engine::Vector3 offset = corners[nextCorner] - placed->position();
        offset.y = 0.0f;
        const float distance = offset.magnitude();
        if (distance > step) {
            placed->SetPosition(placed->position() + offset * (step / distance));
            return;
        }
        placed->SetPosition(placed->position() + offset);
        step -= distance;
        ++nextCorner;
    }
    engine::Vector3 offset = target - placed->position();
    offset.y = 0.0f;
    const float distance = offset.magnitude();
    if (distance - step > stopDistance) {
        placed->SetPosition(placed->position() + offset * (step / distance));
        return;
    }
    if (distance > stopDistance)
        placed->SetPosition(placed->position() + offset * ((distance - stopDistance) / distance));
    walking = false;
    CurrentWalkPath.reset();
    lastArrival = placed->position();
    std::function<void()> reached = std::move(onReached);
    onReached = nullptr;
    if (reached) reached();
}

namespace {

void SendAnimationState(protocol::CharacterAnimationState state) {
    if (!ModuleSender::SendToServer(protocol::CharacterAnimationRequestModule(state)))
        engine::Debug::LogWarning("FarmerMovementBehaviour: the idle pose was not sent to the server");
}

}  // namespace

void FarmerMovementBehaviour::HandleIdleState(ActorState state) {
    SendAnimationState(protocol::CharacterAnimationState::IDLE);
    if (state == ActorState::Sleeping) TransitionToIdleFromSleeping();
    else if (state == ActorState::Sitting) TransitionToIdleFromSitting();
}

void FarmerMovementBehaviour::HandleSittingState() {
    SendAnimationState(protocol::CharacterAnimationState::IDLE_SIT);
    TransitionToSitting();
}

void FarmerMovementBehaviour::HandleSleepingState() {
    SendAnimationState(protocol::CharacterAnimationState::IDLE_SLEEP);
    TransitionToSleeping();
    if (FarmerView* view = Farmer()) view->ActivateSleep();
}

}  // namespace tolvan
