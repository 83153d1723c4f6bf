/*
 * Passes taps on scenery to the UI building whose desc it names. Start waits for the scene sync,
 * FindParentView then looks up the building's view by desc id, and OnPointerClick uses the handle
 * it stored. Until a view is found, taps do nothing.
 */
#include "buildings/ObjViewUIProxy.h"

#include "avatars/FarmerView.h"
#include "buildings/UiBuildingView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialHacks.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

void ObjViewUIProxy::RegisterType() {
    engine::TypeRegistry::Register<ObjViewUIProxy>("Tolvan.ObjViewUIProxy")
        .Base<engine::Component>()
        .Field("parentObjDesc", &ObjViewUIProxy::parentObjDesc);
}

void ObjViewUIProxy::Start() {
    // The callback may run after this component is destroyed, so it captures a handle and checks
    // it rather than using this.
    const engine::Handle<ObjViewUIProxy> self(this);
    Game::IsSceneSyncCompleted().AddHandler([self] {
        if (ObjViewUIProxy* proxy = self.Get()) proxy->FindParentView();
    });
}

void ObjViewUIProxy::FindParentView() {
    if (!parentObjDesc) return;
    for (const engine::Handle<UiBuildingView>& view : ObjViewRegistry::Instance().GetViews<UiBuildingView>()) {
        const UiBuildingDesc* desc = view ? view->UiDesc() : nullptr;
        // Ids are compared, not pointers, so a separate desc object with the same UiDescId matches
        // too; the first match wins.
        if (desc != nullptr && desc->UiDescId == parentObjDesc->UiDescId) {
            parentObjView = view;
            return;
        }
    }
}

void ObjViewUIProxy::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    const SceneView* scene = Game::GameLevel().Get();
    // Taps are ignored on a friend's farm and until the tutorial is completed.
    if (scene != nullptr && scene->IsFriendsFarm()) return;
    if (!TutorialHacks::HasTutorialCompleted()) return;
    UiBuildingView* parent = parentObjView.Get();
    FarmerView* me = Game::Me().Get();
    if (parent == nullptr || me == nullptr) return;
    parent->Interact(me);
}

}  // namespace tolvan
