/*
 * Keeps the button's visibility and its checkmark in step with game events. Awake reads the
 * required level from the design database, subscribes both refreshes and then runs them once by
 * hand. The subscriptions last until OnDestroy, not just while the button is active, so a hidden
 * button still hears the level-up that brings it back.
 */
#include "ui/hud/CargoboardButtonUi.h"

#include <string>

#include "buildings/records/UiBuildingDesc.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void CargoboardButtonUi::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        engine::TypeRegistry::Register<CargoboardButtonUi>("Tolvan.CargoboardButtonUi")
            .Base<TapHudButton>()
            .Field("checkmark", &CargoboardButtonUi::checkmark);
        return true;
    }();
    (void)registered;
}

void CargoboardButtonUi::Awake() {
    TapHudButton::Awake();
    DesignDB* design = GetDesignDb();
    const auto building = design != nullptr ? design->GetById<UiBuildingDesc>(CargoboardUiBuildingDescId) : nullptr;
    if (building != nullptr) {
        requiredLevel = building->levelRequirement;
    } else {
        engine::Debug::LogErrorFormat("CargoboardButtonUi: there is no cargo building record {}; the button shows at every level",
                                      CargoboardUiBuildingDescId);
    }
    // The callbacks hold a handle instead of a raw pointer and do nothing once the button is gone.
    const engine::Handle<CargoboardButtonUi> self(this);
    const auto show = [self] {
        if (CargoboardButtonUi* button = self.Get()) button->ShouldShowButton();
    };
    const auto mark = [self] {
        if (CargoboardButtonUi* button = self.Get()) button->UpdateCheckmark();
    };
    sceneSynced = EventSubscription::Listen<TolvanEvent::SceneSynced>(Game::EventBus(), show);
    levelUp = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(Game::EventBus(), show);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), mark);
    boardChanged = EventSubscription::Listen<TolvanEvent::CargoboardUpdate>(Game::EventBus(), mark);
    // The HUD may come after the scene's sync and the board's last update.
    ShouldShowButton();
    UpdateCheckmark();
}

void CargoboardButtonUi::OnDestroy() {
    sceneSynced.Reset();
    levelUp.Reset();
    storageChanged.Reset();
    boardChanged.Reset();
    TapHudButton::OnDestroy();
}

// The comparison includes the required level itself: with a requirement of 12 the button is hidden
// at level 11 and shown at 12. It switches the whole object, so the checkmark goes with it.
void CargoboardButtonUi::ShouldShowButton() { gameObject()->SetActive(Game::PlayerExp().Level() >= requiredLevel); }

void CargoboardButtonUi::UpdateCheckmark() {
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(Game::Cargoboards().Data.AnyCrateToAttend());
}

// The window's hook runs before the event is posted, so listeners of the press are called after
// the hook has returned.
void CargoboardButtonUi::OnTap() {
    CallHook(OpenCargoboard, "CargoboardButtonUi", "the cargo window");
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string(MenuButtonName));
}

}  // namespace tolvan
