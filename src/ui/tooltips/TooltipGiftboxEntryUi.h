#pragma once

// One possible reward in a chest's tooltip: its icon and its text.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace tolvan {

class TooltipGiftboxEntryUi : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;

    static void RegisterType();

    // A reward without a picture shows no empty frame.
    void SetIcon(engine::SpriteRef sprite);
    void SetText(const std::string& message);
};

}  // namespace tolvan
