/*
 * Makes one farmer view the player's own and passes walk requests on to its movement component.
 * Possess records the view in Game::Me, which OwnWalkSpeed and OwnRadius read later. The walk
 * methods work instead on the handle StartMovement returned, and do nothing once it is empty.
 */
#include "avatars/FarmerPossession.h"

#include <utility>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/WalkPathRenderer.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

void FarmerPossession::Possess(FarmerView& farmer) {
    // Possessing the farmer already in Game::Me skips OnUnpossess, so its possession is not undone
    // on the way.
    if (FarmerView* previous = Game::Me().Get(); previous != nullptr && previous != &farmer) previous->OnUnpossess();
    Game::Me() = &farmer;
    farmer.OnPossess();
    // Set last, so code reacting to the flag finds Game::Me filled and OnPossess done.
    Game::IsMeSet().Set();
}

engine::Handle<FarmerMovementBehaviour> FarmerPossession::StartMovement(FarmerView& farmer, engine::Camera* camera) {
    FarmerMovementBehaviour* movement = farmer.GetMovement();
    movement->Init(&farmer, camera);
    farmer.gameObject()->GetOrAddComponent<WalkPathRenderer>();
    return movement;
}

void FarmerPossession::TapUnreachable(const engine::Handle<FarmerMovementBehaviour>& movement,
                                      const engine::Vector3& position) {
    if (FarmerMovementBehaviour* walking = movement.Get()) walking->HandleUnreachableTargetSelection(position);
}

// With an empty handle the result is false and onDestinationReached is dropped without being
// called, so a caller must not wait for it then.
bool FarmerPossession::Walk(const engine::Handle<FarmerMovementBehaviour>& movement,
                            const engine::Vector3& destination, float requiredInteractionVicinity,
                            engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                            float keepDistance, bool drawPath, float equalDistanceThreshold) {
    FarmerMovementBehaviour* walking = movement.Get();
    return walking != nullptr && walking->MoveFarmerTo(destination, requiredInteractionVicinity,
                                                       std::move(destinationView), std::move(onDestinationReached),
                                                       keepDistance, drawPath, equalDistanceThreshold);
}

std::optional<engine::Vector3> FarmerPossession::WalkTarget(
    const engine::Handle<FarmerMovementBehaviour>& movement) const {
    const FarmerMovementBehaviour* walking = movement.Get();
    // No value means either that the movement is gone or that it has no walk path at the moment.
    if (walking == nullptr || !walking->CurrentWalkPath) return std::nullopt;
    return walking->CurrentWalkPath->TargetPosition();
}

float FarmerPossession::OwnWalkSpeed() const {
    const FarmerView* me = Game::Me().Get();
    return me != nullptr ? me->GetWalkSpeed() : FarmerView::DefaultWalkSpeed;
}

std::optional<float> FarmerPossession::OwnRadius() const {
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return std::nullopt;
    const SpawnableObjectDesc* desc = me->Desc();
    // A farmer without a description has radius 0, while no own farmer at all gives no value.
    return desc != nullptr ? desc->radius : 0.0f;
}

void FarmerPossession::StopAndIgnoreMovement(FarmerView& farmer) { farmer.StopAndIgnoreMovement(); }

void FarmerPossession::AllowMovement(FarmerView& farmer) { farmer.AllowMovement(); }

}  // namespace tolvan
