#pragma once

// One reward of an order on its slot: the reward's icon and amount.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class OrderNotepadRewardItem : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> amount;

    // Registers "Tolvan.OrderNotepadRewardItem" (once).
    static void RegisterType();

    void SetupIconAndAmount(const engine::SpriteRef& iconSprite, int32_t rewardAmount);
};

}  // namespace tolvan
