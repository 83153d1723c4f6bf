#pragma once

// A price button: the amount as its text beside the icon of what is paid.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class DescAmount;
class Price;

class ButtonBuy : public engine::Component {
public:
    // Text before icon when set.
    bool flipOrder = false;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanButton> Button;

    // Registers "Tolvan.ButtonBuy" (once).
    static void RegisterType();

    void Awake() override;

    void SetValue(const std::string& text);
    void SetIcon(engine::SpriteRef sprite);
    // Shows or hides the icon's parent object.
    void EnableIcon(bool enable);
    void SetColor(const engine::Color& newColor);
    // The first entry's amount and icon; a missing (null) or empty price shows "N/A" and
    // logs an error.
    void Setup(const Price* price);
    void Setup(const Price& price) { Setup(&price); }
    void Setup(const DescAmount& descAmount);
};

}  // namespace tolvan
