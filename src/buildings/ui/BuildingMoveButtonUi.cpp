/*
 * Connects a sidebar button to the building mover: while subscribed, a press posts a menu event
 * and then enters movement mode without a building.
 */
#include "buildings/ui/BuildingMoveButtonUi.h"

#include <string>

#include "buildings/placement/BuildingMover.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void BuildingMoveButtonUi::RegisterType() {
    // The static initialiser runs once however often this is called, and registers the base types
    // before the class that names them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        SidebarButton::RegisterType();
        engine::TypeRegistry::Register<BuildingMoveButtonUi>("Tolvan.BuildingMoveButtonUi")
            .Base<SidebarButton>()
            .Field("button", &BuildingMoveButtonUi::button);
        return true;
    }();
    (void)registered;
}

void BuildingMoveButtonUi::OnSubscribe() {
    if (button) button->AddListener(Delegate<>(this, &BuildingMoveButtonUi::OnClick));
}

void BuildingMoveButtonUi::OnUnsubscribe() {
    // The delegate is rebuilt from the same object and method as in OnSubscribe; the two must stay
    // alike for the listener to be found.
    if (button) button->RemoveListener(Delegate<>(this, &BuildingMoveButtonUi::OnClick));
}

void BuildingMoveButtonUi::OnClick() {
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string(MenuButtonName));
    BuildingMover::Instance().EnterMovementMode(nullptr);
}

}  // namespace tolvan
