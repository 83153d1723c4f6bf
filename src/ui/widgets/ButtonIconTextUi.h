#pragma once

// A button with an icon and a caption whose one action is set with them.

#include <string>

#include "core/events/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ButtonIconTextUi : public engine::Component {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> text;

    // Registers "Tolvan.ButtonIconTextUi" (once).
    static void RegisterType();

    // The action replaces every earlier listener of the button.
    void Set(const std::string& caption, engine::SpriteRef sprite, Delegate<> clickAction);
};

}  // namespace tolvan
