/*
 * Links the backer of a ready crafting building to that building: Setup fills in the icon and
 * makes the button pass its press on. The scene is checked when the button is pressed, not during
 * setup, so the answer fits the farm shown at that moment.
 */
#include "production/buildings/CraftingReadyHoveringBacker.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "world/views/SceneView.h"

namespace tolvan {

void CraftingReadyHoveringBacker::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<CraftingReadyHoveringBacker>("Tolvan.CraftingReadyHoveringBacker")
            .Base<BaseUi>()
            .Field("icon", &CraftingReadyHoveringBacker::icon)
            .Field("collectButton", &CraftingReadyHoveringBacker::collectButton);
        return true;
    }();
    (void)registered;
}

void CraftingReadyHoveringBacker::Setup(CraftingBuildingView* view) {
    const CraftingBuildingDesc* desc = view != nullptr ? view->CraftingDesc() : nullptr;
    if (engine::Image* image = icon.Get(); image != nullptr && desc != nullptr) image->SetSprite(desc->readyToProduceIcon);
    TolvanButton* button = collectButton.Get();
    if (button == nullptr) return;
    // The press may come after the building is gone, so the listener holds a handle it can test
    // instead of a bare pointer.
    const engine::Handle<CraftingBuildingView> target(view);
    button->AddListener([target] {
        const SceneView* level = Game::GameLevel().Get();
        if (CraftingBuildingView* building = target.Get(); building != nullptr && level != nullptr && level->IsMyScene())
            building->OnTapHoveringReady();
    });
}

}  // namespace tolvan
