/*
 * Sets a UI element, found by its identifier, to a chosen active state and puts the earlier state
 * back on deactivation. The registry hands the element to a callback, which stores both the
 * element and its state in the step for the later restore.
 */
#include "tutorial/elements/EnableUiElementAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void EnableUiElementAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<EnableUiElementAddonElement>("Tolvan.EnableUiElementAddonElement")
            .Base<TutorialAddonElement>()
            .Field("uiElementIdentifier", &EnableUiElementAddonElement::uiElementIdentifier)
            .Field("enableElement", &EnableUiElementAddonElement::enableElement);
        return true;
    }();
    (void)registered;
}

void EnableUiElementAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The element may register after the step is destroyed, so the callback holds the step by
    // handle.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        uiElementIdentifier, [self = engine::Handle<EnableUiElementAddonElement>(this)](engine::GameObject& element) {
            if (!self) return;
            self->uiElement = engine::Handle<engine::GameObject>(&element);
            // Must be read before SetActive. An element that is on, with enableElement false,
            // stores true, goes off, and is switched on again at the end.
            self->originalState = element.activeSelf();
            element.SetActive(self->enableElement);
        });
}

void EnableUiElementAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (uiElement) uiElement->SetActive(originalState);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
