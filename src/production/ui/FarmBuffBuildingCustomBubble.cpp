/*
 * Decides when the farm-buff bubble shows and when it takes a press, and has it look again on the
 * buff update event. Subscribing and unsubscribing name the same object and method, so one undoes
 * the other.
 */
#include "production/ui/FarmBuffBuildingCustomBubble.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeRegistry.h"
#include "production/FarmBuffs.h"
#include "production/ui/FarmBuffUi.h"
#include "world/views/SceneView.h"

namespace tolvan {

void FarmBuffBuildingCustomBubble::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        RegisterFields(engine::TypeRegistry::Register<FarmBuffBuildingCustomBubble>("Tolvan.FarmBuffBuildingCustomBubble")
                           .Base<BaseUi>());
        return true;
    }();
    (void)registered;
}

bool FarmBuffBuildingCustomBubble::CanInteract() {
    // Without a current level the bubble takes no press.
    const SceneView* level = Game::GameLevel().Get();
    return level != nullptr && level->IsMyScene();
}

bool FarmBuffBuildingCustomBubble::IsVisible() {
    // The limit is the window's own slot count: with three slots, two running buffs show the
    // bubble and three hide it.
    return Game::FarmBuffs().ActiveBuffs().size() < static_cast<std::size_t>(FarmBuffUi::UiSlotCount);
}

void FarmBuffBuildingCustomBubble::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnFarmBuffUpdate>(this, &FarmBuffBuildingCustomBubble::UpdateFarmBuffHoverVisuals);
}

void FarmBuffBuildingCustomBubble::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnFarmBuffUpdate>(this,
                                                             &FarmBuffBuildingCustomBubble::UpdateFarmBuffHoverVisuals);
}

}  // namespace tolvan
