/*
 * Keeps a building's bubble in step with the cool-down of its minigame: Setup takes the minigame's
 * id from the building's desc, IsVisible asks for the state, and LateUpdate applies a change.
 */
#include "minigames/ui/ComboBuildingCustomBubble.h"

#include "buildings/BuildingView.h"
#include "buildings/records/UiBuildingDesc.h"
#include "core/Game.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "minigames/ComboMinigames.h"

namespace tolvan {

void ComboBuildingCustomBubble::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        RegisterFields(engine::TypeRegistry::Register<ComboBuildingCustomBubble>("Tolvan.ComboBuildingCustomBubble")
                           .Base<BaseUi>());
        return true;
    }();
    (void)registered;
}

void ComboBuildingCustomBubble::Setup(BuildingView* view, std::function<void()> onTap, float height) {
    BuildingCustomBubble::Setup(view, std::move(onTap), height);
    // Without a view, or with a desc that is not a UiBuildingDesc, the id becomes -1 and the
    // cool-down is asked for that id.
    const auto* desc = view != nullptr ? dynamic_cast<const UiBuildingDesc*>(view->ObjDesc.get()) : nullptr;
    uiDescId = desc != nullptr ? desc->UiDescId : -1;
    visible = IsVisible();
    UpdateVisibility();
}

// Asks afresh on each call, unlike the cached visible flag, so CanInteract follows the current
// state even between two of LateUpdate's checks.
bool ComboBuildingCustomBubble::IsVisible() { return !Game::ComboMinigames().IsOnCooldown(uiDescId); }

void ComboBuildingCustomBubble::LateUpdate() {
    BuildingCustomBubble::LateUpdate();
    // The cool-downs run on the server clock: real seconds, however slow the frames.
    const auto second = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    if (second == lastUpdateSecond) return;
    lastUpdateSecond = second;
    const bool now = IsVisible();
    // Only a changed answer reaches UpdateVisibility.
    if (now == visible) return;
    visible = now;
    UpdateVisibility();
}

}  // namespace tolvan
