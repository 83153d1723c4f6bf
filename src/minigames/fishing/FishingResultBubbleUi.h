#pragma once

// The bubble that shows what a cast brought in, over the spot; a tap anywhere outside
// closes it with the reward click. It opens without blur and without window sounds.

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FishingResultBubbleUi : public BasePopup {
public:
    // Registers "Tolvan.FishingResultBubbleUi" (once).
    static void RegisterType();

    void Setup(std::string_view headerText, const engine::SpriteRef& icon);
    void Close() override;
    void UpdateScreenPosition(const engine::Vector3& worldPosition);

    engine::Handle<TolvanText> fishingResultsHeader;
    engine::Handle<engine::GameObject> uiContainer;
    engine::Handle<engine::Image> fishingResultIcon;
    engine::Handle<engine::EventTrigger> exitAreaTrigger;
    float barOffsetFromGround = 1.5f;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
