/*
 * Fills one reward row with a picture and a text, skipping whichever widget is not assigned.
 */
#include "ui/tooltips/TooltipGiftboxEntryUi.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void TooltipGiftboxEntryUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TooltipGiftboxEntryUi>("Tolvan.TooltipGiftboxEntryUi")
            .Base<engine::Component>()
            .Field("icon", &TooltipGiftboxEntryUi::icon)
            .Field("text", &TooltipGiftboxEntryUi::text);
        return true;
    }();
    (void)registered;
}

void TooltipGiftboxEntryUi::SetIcon(engine::SpriteRef sprite) {
    engine::Image* image = icon.Get();
    if (image == nullptr) return;
    // The check must come before the move in the next line, which may leave the sprite empty. A
    // later call with a sprite makes the image visible again.
    image->gameObject()->SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

void TooltipGiftboxEntryUi::SetText(const std::string& message) {
    if (engine::Text* label = text.Get()) label->SetText(message);
}

}  // namespace tolvan
