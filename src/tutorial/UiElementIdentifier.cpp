/*
 * Ties the game object's entry in the UI registry to this component's enabled state. Both calls
 * use the current identifier, so it must not change while the component is enabled, or OnDisable
 * would ask for a different key.
 */
#include "tutorial/UiElementIdentifier.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void UiElementIdentifier::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiElementIdentifier>("Tolvan.UiElementIdentifier")
            .Field("identifier", &UiElementIdentifier::identifier);
        return true;
    }();
    (void)registered;
}

void UiElementIdentifier::OnEnable() { Game::TutorialManager().UiRegistry.RegisterIdentifier(identifier, *gameObject()); }

void UiElementIdentifier::OnDisable() {
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(identifier, *gameObject());
}

}  // namespace tolvan
