/*
 * Listens for completed interactions and, when one concerns the object this spawner sits under,
 * places critters at stepped headings around itself. Each critter first heads for the spawner; a
 * delayed action then turns it towards the farmer. Start subscribes and OnDestroy unsubscribes,
 * with the initialized flag marking that the subscription was made.
 */
#include "buildings/critters/CritterGod.h"

#include <string>

#include "avatars/InteractionCompletedEvent.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "creatures/anim/MoveTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "ui/kernel/UiManager.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

void CritterGod::Start() {
    interactionCompleted = EventSubscription::Listen<TolvanEvent::InteractionCompleted>(
        Game::EventBus(), this, &CritterGod::OnInteractionCompleted);
    initialized = true;
}

void CritterGod::OnDestroy() {
    // The component may be destroyed before Start has run, and then there is nothing to undo.
    if (!initialized) return;
    interactionCompleted.Reset();
    initialized = false;
}

void CritterGod::OnInteractionCompleted(const InteractionCompletedEvent& completed) {
    const ObjView* interactive = completed.Interactive.Get();
    if (interactive == nullptr) return;
    // Every spawner of the farm hears every completion: one under another object leaves on
    // a walk up its own transforms, before a look through its components.
    if (!transform()->IsChildOf(interactive->transform())) return;
    // Being below the object is not enough: the nearest ObjView above must be that object, so a
    // spawner in a nested view ignores its outer one.
    if (interactive != GetComponentInParent<ObjView>()) return;
    int32_t released = 0;
    for (int32_t i = 0; i < SpawnAmount; ++i) released += SpawnCritter(i, completed) ? 1 : 0;
    if (released > 0)
        engine::UiPresenter::Notice("critters: " + std::to_string(released) + " " + CritterTemplate.name() +
                                    " released around " + interactive->gameObject()->name());
}

bool CritterGod::SpawnCritter(int32_t index, const InteractionCompletedEvent& completed) {
    // With a start of 30 and a step of 45, index 2 gets a heading of 120 degrees, relative to the
    // spawner's own forward direction.
    const float heading = SpawnDegreeStart + SpawnDegreeStep * static_cast<float>(index);
    engine::Vector3 spot = transform()->position() +
                           engine::Quaternion::Euler(0.0f, heading, 0.0f) * (transform()->forward() * SpawnDistance);
    if (!SpawnIgnoreNavmesh) {
        engine::Vector3 onMesh;
        if (!NavMeshHelper::SampleNearestPoint(spot, NavMeshSearchDistance, onMesh)) return false;
        spot = onMesh;
    }
    engine::GameObject* critter =
        engine::Object::Instantiate(CritterTemplate, spot, engine::Quaternion::identity, transform());
    if (critter == nullptr) return false;
    auto* moveTo = critter->GetComponentInChildren<MoveTo>(true);
    // A critter that can't move still stands in the scene, so it counts as released.
    if (moveTo == nullptr) return true;
    moveTo->SetTarget(transform());
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return true;
    // The farmer or the critter may be gone when the delay ends, so the action holds handles and
    // does nothing unless both still resolve.
    engine::Handle<MoveTo> follower(moveTo);
    engine::Handle<FarmerView> farmer = completed.Farmer;
    ui->AddTimeDelayedAction(
        [follower, farmer] {
            MoveTo* alive = follower.Get();
            FarmerView* target = farmer.Get();
            if (alive != nullptr && target != nullptr) alive->SetTarget(target->transform());
        },
        FollowPlayerDelaySeconds, true);
    return true;
}

}  // namespace tolvan
