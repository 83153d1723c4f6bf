#pragma once

// An icon with a text: amounts of items and currencies in popups, shops and orders. Each
// operation checks the part it needs and logs what is missing instead of failing.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanText.h"
#include "ui/tooltips/TooltipSide.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class ObjDesc;

class IconTextUi : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<TolvanText> textMesh;

    // Registers "Tolvan.IconTextUi" (once).
    static void RegisterType();

    bool HasTextComponent() const;
    bool HasImageComponent() const;
    void SetText(const std::string& newText);
    // Shown only for more than one.
    void SetTextAmount(int amount);
    void SetIcon(engine::SpriteRef sprite);
    void SetTextColorIfAffordable(const DescAmount& descAmount);
    void SetIconAndText(const DescAmount& descAmount, bool setupTooltip);
    void SetupTooltip(const ObjDesc* objDesc, TooltipSide tooltipSide = TooltipSide::Top);
    // (1, 1) without an image.
    engine::Vector2 GetImageSize() const;

private:
    bool CheckText() const;
    bool CheckImage() const;
};

}  // namespace tolvan
