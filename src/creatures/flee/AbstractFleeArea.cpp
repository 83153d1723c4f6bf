/*
 * Moves farmers off the area's own ground when its event is posted. Awake ties the subclass's
 * event to HandleEvent, which runs Trigger; Trigger puts the whole object tree on the flee test
 * layer, casts rays down at the farmers and sends each one hit to a spot from FindFreeSpot. The
 * static ray tests know nothing of a particular area: they see it only while Trigger holds it on
 * that layer.
 */
#include "creatures/flee/AbstractFleeArea.h"

#include <limits>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

namespace {

// The ray starts 20 units above the point and has no length limit, so a collider is found at
// whatever depth below that start it lies.
bool HitsFleeLayer(const engine::Vector3& position) {
    const int mask = engine::LayerMask::GetMask({AbstractFleeArea::FleeTestLayer});
    return engine::Physics::Raycast(position + engine::Vector3(0.0f, AbstractFleeArea::RayHeight, 0.0f),
                                    engine::Vector3(0.0f, -1.0f, 0.0f), std::numeric_limits<float>::infinity(), mask);
}

}  // namespace

void AbstractFleeArea::Awake() {
    Game::EventBus().Subscribe(EventToReactTo(), EventHandler(this, &AbstractFleeArea::HandleEvent));
    subscribed = true;
}

void AbstractFleeArea::OnDestroy() {
    if (subscribed) Game::EventBus().Unsubscribe(EventToReactTo(), EventHandler(this, &AbstractFleeArea::HandleEvent));
    subscribed = false;
}

void AbstractFleeArea::HandleEvent() { Trigger(); }

void AbstractFleeArea::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(*transform->GetChild(i)->gameObject(), layer);
}

bool AbstractFleeArea::StandsOnArea(const engine::Vector3& position) { return HitsFleeLayer(position); }

void AbstractFleeArea::Trigger() {
    const int ownLayer = gameObject()->layer();
    SetLayerRecursively(*gameObject(), FleeTestLayer);
    for (const engine::Handle<FarmerView>& handle : Game::PlayersInScene()) {
        FarmerView* farmer = handle.Get();
        if (farmer == nullptr || !StandsOnArea(farmer->transform()->position())) continue;
        if (ActorMovementBehaviour* movement = farmer->Movement()) {
            movement->MoveActorToLocally(
                FindFreeSpot(farmer->transform()->position(), 0.5f, farmer->AccessableNavMeshAreas()), nullptr);
        }
    }
    // The layer goes back only after the loop, because FindFreeSpot casts the same rays for each
    // farmer.
    SetLayerRecursively(*gameObject(), ownLayer);
}

engine::Vector3 AbstractFleeArea::FindFreeSpot(const engine::Vector3& actorPosition, float searchGridFieldSize,
                                               int accessibleNavMeshAreasMask) {
    for (int i = 0; i < FreeSpotCandidates; ++i) {
        const engine::Vector2Int cell = PlacementHelper::Spiral(i);
        // With a field size of 0.5, a cell of (2, -1) lies 1.0 along x and -0.5 along z from the
        // actor.
        const engine::Vector3 candidate =
            actorPosition + engine::Vector3(static_cast<float>(cell.x) * searchGridFieldSize, 0.0f,
                                            static_cast<float>(cell.y) * searchGridFieldSize);
        if (HitsFleeLayer(candidate)) continue;
        engine::NavMeshHit hit;
        // The point returned is the one on the nav mesh, up to 0.25 from the candidate, and only
        // on areas the mask allows.
        if (engine::NavMesh::SamplePosition(candidate, hit, 0.25f, accessibleNavMeshAreasMask)) return hit.position;
    }
    // When all 100 candidates fail, the actor's own position comes back, so the farmer's move
    // leads nowhere.
    return actorPosition;
}

}  // namespace tolvan
