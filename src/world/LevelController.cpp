/*
 * Publishes the level's controller through Game and sends the player's farmer walking. Awake
 * registers the controller and sets the initialised flag, PossessFarmer stores the farmer and its
 * movement component, and MoveFarmerTo needs both, so it returns false until a farmer has been
 * possessed.
 */
#include "world/LevelController.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {
constexpr float kNavMeshSearchDistance = 3.0f;
constexpr float kEqualDistanceThreshold = 0.0625f;
}  // namespace

Flag& LevelController::IsInitialized() {
    // Created on the first call, so code can hold the flag before any controller is awake.
    static Flag flag;
    return flag;
}

void LevelController::RegisterType() {
    engine::TypeRegistry::Register<LevelController>("Tolvan.LevelController").Base<engine::Component>();
}

void LevelController::Awake() {
    // A second controller is reported but still takes over the registration.
    if (Game::LevelController()) {
        engine::Debug::LogError("Multiple Level controllers detected.");
    }
    Game::LevelController() = this;
    IsInitialized().Set();
}

void LevelController::OnDestroy() {
    // Only the controller that is still registered clears the flag; one that a later Awake
    // replaced leaves its successor's registration alone.
    if (Game::LevelController().Get() == this) {
        IsInitialized().Unset();
        Game::LevelController().Reset();
    }
}

void LevelController::PossessFarmer(FarmerView* farmerView) {
    Game::Me() = farmerView;
    Game::IsMeSet().Set();
    // A null farmer leaves no movement component, so later MoveFarmerTo calls return false.
    farmerMovement =
        farmerView != nullptr ? farmerView->gameObject()->GetOrAddComponent<FarmerMovementBehaviour>() : nullptr;
}

bool LevelController::MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                                   engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                                   float keepDistance, bool drawPath) {
    if (destinationObjectRadius <= 0.0f && onDestinationReached) {
        engine::Debug::LogWarning(
            "MoveFarmerTo: Given destinationObjectRadius is <=0. Interaction will probably fail.");
    }
    engine::NavMeshHit hit;
    // The farmer walks to the point found on the mesh, not to the raw destination. With none
    // within 3 units, no walk starts and the callback is dropped without being called.
    if (!engine::NavMesh::SamplePosition(destination, hit, kNavMeshSearchDistance, engine::NavMesh::AllAreas)) {
        return false;
    }
    FarmerMovementBehaviour* movement = farmerMovement.Get();
    const FarmerView* me = Game::Me().Get();
    if (movement == nullptr || me == nullptr) return false;
    const SpawnableObjectDesc* farmerDesc = me->Desc();
    const float ownRadius = farmerDesc != nullptr ? farmerDesc->radius : 0.0f;
    movement->WalkTo(hit.position, destinationObjectRadius + destinationObjectRadius + ownRadius,
                     std::move(destinationView), std::move(onDestinationReached), keepDistance, drawPath,
                     kEqualDistanceThreshold);
    return true;
}

}  // namespace tolvan
