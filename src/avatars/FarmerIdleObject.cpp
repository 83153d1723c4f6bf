/*
 * Keeps at most one prop in a farmer's hand, tracked by idleObjectModel. Templates are looked up
 * through the front end at each request, so a call made before they are loaded makes no prop.
 * EnableIdleObject reuses a live prop, while SwitchIdleObject destroys it before making the next.
 */
#include "avatars/FarmerIdleObject.h"

#include <memory>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The misc interface templates, which hold the props; none before the visual database loaded.
std::shared_ptr<UiPrefabsMisc> Props() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto general = frontEnd != nullptr ? frontEnd->VisualDB().UiPrefabsGeneral() : nullptr;
    return general != nullptr ? general->MiscElements : nullptr;
}

}  // namespace

void FarmerIdleObject::RegisterType() {
    engine::TypeRegistry::Register<FarmerIdleObject>("Tolvan.FarmerIdleObject")
        .Base<engine::Component>()
        .Field("idleObjectAnchor", &FarmerIdleObject::idleObjectAnchor);
}

// A live prop is only toggled, whatever it is: after a switch to the map, hiding and enabling
// again brings back the map, not the phone.
void FarmerIdleObject::EnableIdleObject(bool enable) {
    if (engine::GameObject* prop = idleObjectModel.Get()) {
        prop->SetActive(enable);
        return;
    }
    if (!enable) return;
    if (const auto props = Props()) CreateProp(props->MobilePhone);
}

void FarmerIdleObject::SwitchIdleObject(protocol::CharacterAnimationState state) {
    // Goes first, so a pose without a prop, or missing templates, still leaves the hand empty.
    DestroyProp();
    const auto props = Props();
    if (props == nullptr) return;
    if (state == protocol::CharacterAnimationState::UI_WORLD_MAP) CreateProp(props->WorldMap);
    else if (state == protocol::CharacterAnimationState::UI_SOCIAL) CreateProp(props->MobilePhone);
}

void FarmerIdleObject::CreateProp(const engine::Template& prop) {
    if (prop.empty()) {
        engine::Debug::LogWarning("FarmerIdleObject: the interface templates hold no such prop");
        return;
    }
    engine::Transform* anchor = idleObjectAnchor ? idleObjectAnchor.Get() : transform();
    idleObjectModel = prop.Instantiate(anchor);
}

void FarmerIdleObject::DestroyProp() {
    if (engine::GameObject* prop = idleObjectModel.Get()) engine::Object::Destroy(prop);
    // Cleared here so EnableIdleObject cannot pick up a prop already given to Destroy.
    idleObjectModel.Reset();
}

void FarmerIdleObject::OnDestroy() { DestroyProp(); }

}  // namespace tolvan
