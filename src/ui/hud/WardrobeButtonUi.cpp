/*
 * Turns a tap on the HUD button into a tap on a wardrobe building in the scene, or loads the
 * character scene when none is found. The tap arrives through the base class's OnTap, which calls
 * OpenWardrobe.
 */
#include "ui/hud/WardrobeButtonUi.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

void WardrobeButtonUi::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        engine::TypeRegistry::Register<WardrobeButtonUi>("Tolvan.WardrobeButtonUi")
            .Base<TapHudButton>()
            .Field("buttonAnimator", &WardrobeButtonUi::buttonAnimator);
        return true;
    }();
    (void)registered;
}

ObjView* WardrobeButtonUi::FindWardrobeObject() {
    // The order of the ids decides: a building of the first id wins over one of the second,
    // however many views the second has.
    for (const int32_t descId : WARDROBE_BUILDING_DESC_IDS) {
        const auto views = ObjViewRegistry::Instance().GetViewsWithDescId<ObjView>(descId);
        // A handle may have outlived its view, so empty ones are passed over and the search goes
        // on.
        for (const engine::Handle<ObjView>& view : views)
            if (ObjView* found = view.Get()) return found;
    }
    return nullptr;
}

void WardrobeButtonUi::OpenWardrobe() {
    // The wardrobe in the house does on a tap what it does when the player taps it.
    if (ObjView* wardrobe = FindWardrobeObject()) {
        wardrobe->OnTap();
        return;
    }
    AssetManager::Instance().LoadScene(CharacterSceneName, true);
}

}  // namespace tolvan
