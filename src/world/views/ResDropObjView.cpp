/*
 * Takes a resource drop from its fall to its pickup. OnSpawn makes the drop tappable, starts the
 * fall and, on a farm, interrupts the own farmer; OnStateSync stores the message and its item id
 * and passes icon and amount to the ResDropUi that Awake looked up. The item id then drives the
 * pickup search, which OnTap uses to highlight drops and Interact uses to decide whether the
 * pickup animation plays. The search comes back empty when the storage has no room for the item.
 */
#include "world/views/ResDropObjView.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "engine/animation/Easing.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "production/Storage.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ResDropUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/ResDropObjDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

const ResDropObjDesc* ResDropObjView::MyDesc() const { return dynamic_cast<const ResDropObjDesc*>(ObjDesc.get()); }

void ResDropObjView::Awake() {
    InteractiveObjectView::Awake();
    resDropUi = GetComponent<ResDropUi>();
}

// The base spawn has to run first, because PlayDropAnimation takes the position it finds as the
// landing place.
void ResDropObjView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnSpawn(state);
    MakeObjectInteractive();
    PlayDropAnimation();
    InterruptFarmer();
}

void ResDropObjView::MakeObjectInteractive() {
    // A collider already on the object is kept as the click area; the sphere is only a fallback.
    // Its centre sits one radius up, so it spans heights 0 to 1 and rests on the object's origin.
    if (GetComponent<engine::Collider>() != nullptr) return;
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetCenter({0.0f, 0.5f, 0.0f});
}

void ResDropObjView::PlayDropAnimation() {
    engine::Transform* dropped = transform();
    const engine::Vector3 landing = dropped->position();
    // The drop is lifted at once and tweened back down: landing at height 0, it starts at 1.5 and
    // reaches 0 after 0.8 seconds.
    dropped->SetPosition(landing + engine::Vector3(0.0f, DropHeight, 0.0f));
    engine::TweenManager::Move(dropped, landing, DropSeconds).SetEase(engine::Ease::OutBounce);
}

// A drop landing on a farm interrupts whatever the own farmer was doing.
void ResDropObjView::InterruptFarmer() {
    const SceneView* scene = Game::GameLevel().Get();
    // The base SceneView answers false here, so a scene kind has to override IsAnyFarm for its
    // drops to interrupt the farmer.
    if (scene == nullptr || !scene->IsAnyFarm()) return;
    if (IInteractingActors* actors = IInteractingActors::Reach("ResDropObjView")) actors->InterruptOwnFarmer();
}

void ResDropObjView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnStateSync(state);
    const auto* drop = protocol::moduleCast<protocol::ResDropSpawnModule>(&state);
    // A message of another kind leaves the previous state, item and icon untouched.
    if (drop == nullptr) {
        engine::Debug::LogErrorFormat("{}: synced by a {}, not a ResDropSpawnModule", name(),
                                      state.getClassInfo().name);
        return;
    }
    myState = *drop;
    itemDescId = drop->wrappedItemDescId;
    itemDesc =
        FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<::tolvan::ItemDesc>(itemDescId) : nullptr;
    // A front end that is not instantiated ends here too, since the record is then null. The stack
    // size below is still shown; only the icon is left as it was.
    if (itemDesc == nullptr) engine::Debug::LogErrorFormat("{}: no item record {} for the drop", name(), itemDescId);
    if (ResDropUi* ui = resDropUi.Get()) {
        const float scale =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().WorldResourceDropScaler : 1.0f;
        if (itemDesc != nullptr) ui->SetIcon(itemDesc->Icon, scale);
        ui->ShowStackSize(drop->itemAmount);
    }
}

std::vector<int32_t> ResDropObjView::GetObjectIdsInRadius(const engine::Vector3& position, float radius,
                                                          int32_t descId) {
    std::vector<int32_t> ids;
    for (const engine::Handle<ResDropObjView>& drop : ObjViewRegistry::Instance().GetViews<ResDropObjView>()) {
        if (drop->itemDescId != descId) continue;
        if (engine::Vector3::Distance(drop->Position(), position) <= radius) ids.push_back(drop->ObjectId);
    }
    return ids;
}

std::vector<int32_t> ResDropObjView::FindCollectableObjectsOfSameTypeInPickupRange() const {
    const engine::Vector3 here = Position();
    std::vector<int32_t> ids = GetObjectIdsInRadius(here, static_cast<float>(PICKUP_RADIUS), itemDescId);
    // Squared distances sort the same way as real ones and save the square root. The ids come from
    // the registry within this same call, so the lookup is used without a null test.
    const auto distance = [&here](int32_t id) {
        const engine::Handle<ObjView> view = ObjViewRegistry::Instance().GetView(id);
        return engine::Vector3(view->Position() - here).sqrMagnitude();
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return distance(a) < distance(b); });
    // The room limits the number of drops, not the sum of their amounts.
    const auto room = static_cast<std::size_t>(Game::Items().GetMaxPickupAmount(itemDescId));
    // The list is sorted nearest first, so the cut removes the farthest drops: five ids with room
    // for 3 leave the three closest, and room for 0 leaves none.
    if (ids.size() > room) ids.resize(room);
    return ids;
}

void ResDropObjView::OnTap() {
    std::vector<int32_t> ids = FindCollectableObjectsOfSameTypeInPickupRange();
    // With no room in the storage the list is empty, and the tapped drop alone is highlighted so
    // that the tap still gets a response.
    if (ids.empty()) ids.push_back(ObjectId);
    for (const int32_t id : ids) {
        if (const engine::Handle<ObjView> view = ObjViewRegistry::Instance().GetView(id)) view->Highlight();
    }
    InteractiveObjectView::OnTap();
}

void ResDropObjView::Interact(ActorView* interactor) {
    // The handle is made before the base call so that the test after it can tell whether the view
    // was destroyed meanwhile, without touching its members.
    const engine::Handle<ResDropObjView> self(this);
    InteractiveObjectView::Interact(interactor);
    if (!self || interactor == nullptr) return;
    // With a full storage the farmer still walks up, but picks nothing up.
    if (FindCollectableObjectsOfSameTypeInPickupRange().empty()) return;
    if (IInteractingActors* actors = IInteractingActors::Reach("ResDropObjView")) actors->PlayPickupAnimation(*interactor);
}

}  // namespace tolvan
