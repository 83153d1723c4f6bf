/*
 * Ties a crafting building's bubble to the state of its slots. Visibility is worked out afresh at
 * each IsVisible call from the building behind the bubble and the current scene, so nothing here
 * has to be told when a cooldown ends. Setup hands view, tap action and height to the base class
 * before it picks the icon.
 */
#include "production/buildings/CraftingBuildingCustomBubble.h"

#include <utility>

#include "core/Game.h"
#include "engine/scene/TypeRegistry.h"
#include "production/buildings/CraftingBuildingView.h"
#include "world/views/SceneView.h"

namespace tolvan {

void CraftingBuildingCustomBubble::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        RegisterFields(engine::TypeRegistry::Register<CraftingBuildingCustomBubble>("Tolvan.CraftingBuildingCustomBubble")
                           .Base<BaseUi>());
        return true;
    }();
    (void)registered;
}

bool CraftingBuildingCustomBubble::IsVisible() {
    const auto* view = dynamic_cast<const CraftingBuildingView*>(buildingView.Get());
    const SceneView* level = Game::GameLevel().Get();
    // A building without slots has none free, though not every one of them cools down.
    return view != nullptr && !view->GetSlotData().empty() && !view->IsEverySlotInCooldown() && level != nullptr &&
           level->IsMyScene();
}

void CraftingBuildingCustomBubble::Setup(BuildingView* view, std::function<void()> onTap, float height) {
    BuildingCustomBubble::Setup(view, std::move(onTap), height);
    // A view of another kind, or one without a crafting desc, keeps whatever icon the base setup
    // left.
    if (const auto* crafting = dynamic_cast<const CraftingBuildingView*>(view))
        if (const CraftingBuildingDesc* desc = crafting->CraftingDesc()) SetIcon(desc->readyToProduceIcon);
}

}  // namespace tolvan
