/*
 * Fills one row through overloads that touch separate widgets: the amounts write the two labels,
 * the sprite writes the icon, so either may be set first or alone. Widgets missing from the row
 * are skipped.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/bubbles/ConstructionBubbleResourceUi.h"

#include <string>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConstructionBubbleResourceUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ConstructionBubbleResourceUi>("Tolvan.ConstructionBubbleResourceUi")
            .Base<BaseUi>()
            .Field("TextHave", &ConstructionBubbleResourceUi::TextHave)
            .Field("TextNeed", &ConstructionBubbleResourceUi::TextNeed)
            .Field("Icon", &ConstructionBubbleResourceUi::Icon)
            .Field("CompleteColor", &ConstructionBubbleResourceUi::CompleteColor)
            .Field("IncompleteColor", &ConstructionBubbleResourceUi::IncompleteColor);
        return true;
    }();
    (void)registered;
}

void ConstructionBubbleResourceUi::SetContent(int haveAmount, int needAmount) {
    if (TolvanText* have = TextHave.Get()) {
        have->SetEnabled(true);
        have->SetText(std::to_string(haveAmount));
        // Having as much as needed counts as complete: 10 of 10 gives this label CompleteColor, 9
        // of 10 gives it IncompleteColor. The needed amount is never recoloured here.
        have->SetColor(haveAmount < needAmount ? IncompleteColor : CompleteColor);
    }
    if (TolvanText* need = TextNeed.Get()) {
        need->SetEnabled(true);
        need->SetText("/" + std::to_string(needAmount));
    }
}

void ConstructionBubbleResourceUi::SetContent(const engine::SpriteRef& sprite) {
    if (engine::Image* image = Icon.Get()) {
        image->SetEnabled(true);
        image->SetSprite(sprite);
    }
}

// The tint stays on the image afterwards; the overload without a tint swaps the sprite and leaves
// the colour as it was.
void ConstructionBubbleResourceUi::SetContent(const engine::SpriteRef& sprite, const engine::Color& tint) {
    SetContent(sprite);
    SetSpriteColor(tint);
}

void ConstructionBubbleResourceUi::SetSpriteColor(const engine::Color& color) {
    if (engine::Image* image = Icon.Get()) image->SetColor(color);
}

}  // namespace tolvan
