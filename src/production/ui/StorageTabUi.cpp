/*
 * Draws one tab as either a text or an icon, keeps the item kind it filters by, and passes its
 * selected state to an animator.
 */
#include "production/ui/StorageTabUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void StorageTabUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<StorageTabUi>("Tolvan.StorageTabUi")
            .Base<engine::Component>()
            .Field("toggle", &StorageTabUi::toggle)
            .Field("icon", &StorageTabUi::icon)
            .Field("label", &StorageTabUi::label)
            .Field("animator", &StorageTabUi::animator);
        return true;
    }();
    (void)registered;
}

void StorageTabUi::Setup(const engine::SpriteRef& sprite, const std::string& text, std::optional<ItemType> tabFilter) {
    // No value means that the tab lets all kinds through; the window reads this back when the
    // toggle turns on.
    filter = tabFilter;
    const bool hasText = !text.empty();
    if (TolvanText* shown = label.Get()) {
        shown->SetText(text);
        // Label and icon get opposite states, so a tab never shows both.
        shown->gameObject()->SetActive(hasText);
    }
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(sprite);
        image->gameObject()->SetActive(!hasText);
    }
}

void StorageTabUi::SetSelected(bool isSelected) {
    // The flag is kept even when the tab has no animator.
    selected = isSelected;
    if (engine::Animator* machine = animator.Get()) machine->SetBool(SelectedFlag, isSelected);
}

}  // namespace tolvan
