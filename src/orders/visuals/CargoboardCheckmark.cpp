/*
 * Shows or hides one game object according to whether the cargoboards report a crate to attend to.
 * Three event subscriptions lead to the same recomputation, and no result is remembered in
 * between, so the order in which the events arrive doesn't matter.
 */
#include "orders/visuals/CargoboardCheckmark.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"

namespace tolvan {

void CargoboardCheckmark::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<CargoboardCheckmark>("Tolvan.CargoboardCheckmark")
            .Base<engine::Component>()
            .Field("checkmark", &CargoboardCheckmark::checkmark);
        return true;
    }();
    (void)registered;
}

void CargoboardCheckmark::Awake() {
    // Callbacks go through a handle, so an event that comes after this component is gone does
    // nothing.
    const engine::Handle<CargoboardCheckmark> self(this);
    const auto update = [self] {
        if (CargoboardCheckmark* mark = self.Get()) mark->UpdateCheckmark();
    };
    boardChanged = EventSubscription::Listen<TolvanEvent::CargoboardUpdate>(Game::EventBus(), update);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), update);
    cargoFilled = EventSubscription::Listen<TolvanEvent::OnCargoFilled>(
        Game::EventBus(), [update](const protocol::CargoModule&) { update(); });
    // Sets the mark for the current state, without waiting for a first event.
    UpdateCheckmark();
}

void CargoboardCheckmark::OnDestroy() {
    boardChanged.Reset();
    storageChanged.Reset();
    cargoFilled.Reset();
}

void CargoboardCheckmark::UpdateCheckmark() {
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(Game::Cargoboards().Data.AnyCrateToAttend());
}

}  // namespace tolvan
