#pragma once

// An icon with an amount or a requirement ("3/" "5") and an optional check mark. Each text
// part is written only where the template has it; plain and rich texts are written alike.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan::engine {
class RectTransform;
}

namespace tolvan {

class IconTextContainer : public engine::Component {
public:
    engine::Handle<TolvanText> textMesh;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> haveText;
    engine::Handle<TolvanText> haveTextMesh;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> checkmarkIcon;

    // Registers "Tolvan.IconTextContainer" (once).
    static void RegisterType();

    void SetAmountAndIcon(int amount, engine::SpriteRef sprite);
    void SetAmountAndIcon(int amount, engine::SpriteRef sprite, bool haveRequiredAmount);
    // Held against required; the check mark shows once enough is held.
    void SetRequirementAndIcon(int requiredAmount, int haveAmount, engine::SpriteRef sprite);
    void SetText(const std::string& message);
    void SetTextOnly(const std::string& message);
    void SetTextColor(const engine::Color& color);
    engine::RectTransform* IconRectTransform() const;

private:
    void SetHaveTextsActive(bool active);
    void SetCheckmark(bool shown);
    void ShowIcon(engine::SpriteRef sprite);
};

}  // namespace tolvan
