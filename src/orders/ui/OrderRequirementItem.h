#pragma once

// One good an order asks for: its icon and "held/required", in the done or the open look.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class OrderRequirementItem : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> completedText;
    engine::Handle<TolvanText> inProgressText;

    // Registers "Tolvan.OrderRequirementItem" (once).
    static void RegisterType();

    void Setup(const engine::SpriteRef& iconSprite, const std::string& progress, bool isCompleted);
};

}  // namespace tolvan
