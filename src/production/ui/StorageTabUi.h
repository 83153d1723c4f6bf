#pragma once

// One filter tab of the storage window: an icon or a text, a toggle, and its "Selected" look.

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/TolvanText.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

class StorageTabUi : public engine::Component {
public:
    static constexpr const char* SelectedFlag = "Selected";

    // Registers "Tolvan.StorageTabUi" (once).
    static void RegisterType();

    // Shows the icon, or the text (hiding the icon) when there is one.
    void Setup(const engine::SpriteRef& sprite, const std::string& text, std::optional<ItemType> tabFilter);
    void SetSelected(bool selected);

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> label;
    engine::Handle<engine::Animator> animator;
    std::optional<ItemType> filter;
    bool selected = false;
};

}  // namespace tolvan
