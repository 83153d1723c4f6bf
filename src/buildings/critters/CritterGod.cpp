#include "buildings/critters/CritterGod.h"

#include "avatars/InteractionCompletedEvent.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "creatures/anim/MoveTo.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/UiManager.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

void CritterGod::Start() {
    Game::EventBus().Listen<TolvanEvent::InteractionCompleted>(this, &CritterGod::OnInteractionCompleted);
    initialized = true;
}

void CritterGod::OnDestroy() {
    if (!initialized) return;
    Game::EventBus().Unlisten<TolvanEvent::InteractionCompleted>(this, &CritterGod::OnInteractionCompleted);
    initialized = false;
}

void CritterGod::OnInteractionCompleted(const InteractionCompletedEvent& completed) {
    const ObjView* interactive = completed.Interactive.Get();
    if (interactive == nullptr || interactive != GetComponentInParent<ObjView>()) return;
    for (int32_t i = 0; i < SpawnAmount; ++i) SpawnCritter(i, completed);
}

void CritterGod::SpawnCritter(int32_t index, const InteractionCompletedEvent& completed) {
    const float heading = SpawnDegreeStart + SpawnDegreeStep * static_cast<float>(index);
    engine::Vector3 spot = transform()->position() +
                           engine::Quaternion::Euler(0.0f, heading, 0.0f) * (transform()->forward() * SpawnDistance);
    if (!SpawnIgnoreNavmesh) {
        engine::Vector3 onMesh;
        if (!NavMeshHelper::SampleNearestPoint(spot, NavMeshSearchDistance, onMesh)) return;
        spot = onMesh;
    }
    engine::GameObject* critter =
        engine::Object::Instantiate(CritterTemplate, spot, engine::Quaternion::identity, transform());
    if (critter == nullptr) return;
    auto* moveTo = critter->GetComponentInChildren<MoveTo>(true);
    if (moveTo == nullptr) return;
    moveTo->SetTarget(transform());
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    engine::Handle<MoveTo> follower(moveTo);
    engine::Handle<FarmerView> farmer = completed.Farmer;
    ui->AddTimeDelayedAction(
        [follower, farmer] {
            MoveTo* alive = follower.Get();
            FarmerView* target = farmer.Get();
            if (alive != nullptr && target != nullptr) alive->SetTarget(target->transform());
        },
        FollowPlayerDelaySeconds, true);
}

}  // namespace tolvan
