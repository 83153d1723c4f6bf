/*
 * Fills a button's caption, icon and click action in one call, skipping the parts whose handles
 * are null.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/ButtonIconTextUi.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ButtonIconTextUi::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ButtonIconTextUi>("Tolvan.ButtonIconTextUi")
            .Base<engine::Component>()
            .Field("button", &ButtonIconTextUi::button)
            .Field("icon", &ButtonIconTextUi::icon)
            .Field("text", &ButtonIconTextUi::text);
        return true;
    }();
    (void)registered;
}

void ButtonIconTextUi::Set(const std::string& caption, engine::SpriteRef sprite, Delegate<> clickAction) {
    if (text) text->SetText(caption);
    if (icon) icon->SetSprite(std::move(sprite));
    // With no button the action is dropped, though caption and icon have been set by now.
    if (!button) return;
    // Clearing first lets a reused button be set again without also running the action of an
    // earlier call.
    button->RemoveAllListeners();
    button->AddListener(std::move(clickAction));
}

}  // namespace tolvan
