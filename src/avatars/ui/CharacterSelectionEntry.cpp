/*
 * Describes one entry of the selection row to the type registry, so a template can fill its three
 * references, and switches the entry's glow.
 */
#include "avatars/ui/CharacterSelectionEntry.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CharacterSelectionEntry::RegisterType() {
    // The static initialiser runs once per process, so repeated calls register nothing twice.
    static const bool registered = [] {
        RenderToTextureUi::RegisterType();
        engine::TypeRegistry::Register<CharacterSelectionEntry>("Tolvan.CharacterSelectionEntry")
            .Base<engine::Component>()
            .Field("charRotationEventTrigger", &CharacterSelectionEntry::charRotationEventTrigger)
            .Field("hoverGlow", &CharacterSelectionEntry::hoverGlow)
            .Field("renderToTextureUi", &CharacterSelectionEntry::renderToTextureUi);
        return true;
    }();
    (void)registered;
}

void CharacterSelectionEntry::ShowGlow(bool enable) {
    // An entry without a glow object ignores the call.
    if (engine::GameObject* glow = hoverGlow.Get()) glow->SetActive(enable);
}

}  // namespace tolvan
