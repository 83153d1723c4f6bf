#pragma once

// One row of the resources a building site still needs: what the player has of it against
// what the site needs.

#include "core/util/ColorUtils.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ConstructionBubbleResourceUi : public BaseUi {
public:
    engine::Handle<TolvanText> TextHave;
    engine::Handle<TolvanText> TextNeed;
    engine::Handle<engine::Image> Icon;
    engine::Color CompleteColor = ColorUtils::FromHexString("#17E844FF");
    engine::Color IncompleteColor = ColorUtils::FromHexString("#FF6400FF");

    // Registers "Tolvan.ConstructionBubbleResourceUi" (once).
    static void RegisterType();

    void SetContent(int haveAmount, int needAmount);
    void SetContent(const engine::SpriteRef& sprite);
    void SetContent(const engine::SpriteRef& sprite, const engine::Color& tint);
    void SetSpriteColor(const engine::Color& color);
};

}  // namespace tolvan
