/*
 * Registers the style item with the type registry and keeps a chosen toggle from being tapped off,
 * by making it interactable exactly while it is off.
 */
#include "avatars/ui/CharacterCreationCustomizationItemUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CharacterCreationCustomizationItemUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<CharacterCreationCustomizationItemUi>("Tolvan.CharacterCreationCustomizationItemUi")
            .Base<engine::Component>()
            .Field("Toggle", &CharacterCreationCustomizationItemUi::Toggle)
            .Field("Icon", &CharacterCreationCustomizationItemUi::Icon);
        return true;
    }();
    (void)registered;
}

void CharacterCreationCustomizationItemUi::Awake() {
    engine::Toggle* toggle = Toggle.Get();
    if (toggle == nullptr) return;
    // Sets the starting state, since the listener below hears only later changes.
    toggle->SetInteractable(!toggle->isOn());
    // The listener holds a handle, so a toggle that is gone by then is skipped.
    const engine::Handle<engine::Toggle> handle(toggle);
    toggle->onValueChanged.AddListener([handle](bool on) {
        if (engine::Toggle* live = handle.Get()) live->SetInteractable(!on);
    });
}

}  // namespace tolvan
