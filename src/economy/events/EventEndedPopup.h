/*
 * Declares a passive popup whose owner pushes finished texts and sprites into it through three
 * setup calls. The handles are filled from the template by the names given in RegisterType, and a
 * handle the template leaves unbound is skipped when values are written.
 */
#pragma once

// Tells the player that an event ended: the tier reached on the bronze-silver-gold slider and
// the trophy it earned. The event model fills it.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EventEndedPopup : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> headlineText;
    engine::Handle<TolvanText> bodyText;
    engine::Handle<TolvanText> bronzeText;
    engine::Handle<TolvanText> silverText;
    engine::Handle<TolvanText> goldText;
    engine::Handle<TolvanText> progressBarText;
    // Bound from the template, but none of the three setup methods moves it; they write the labels
    // and pictures around it.
    engine::Handle<engine::Slider> tierProgressSlider;
    engine::Handle<TolvanText> rewardNameText;
    engine::Handle<TolvanText> rewardTypeText;
    engine::Handle<engine::Image> bronzeReward;
    engine::Handle<engine::Image> silverReward;
    engine::Handle<engine::Image> goldReward;
    engine::Handle<engine::Image> rewardImage;
    // Closes the popup just as the header's close button does; no request is sent from here.
    engine::Handle<TolvanButton> collectButton;

    // Registers "Tolvan.EventEndedPopup" (once).
    static void RegisterType();

    void Setup(const std::string& headerText, const std::string& headlineText_, const std::string& bodyText_);
    void SetupProgressVisuals(const std::string& bronzeText_, const std::string& silverText_,
                              const std::string& goldText_, const std::string& progressBarText_);
    // The sprites are passed by value, so a caller that no longer needs them can move them in.
    void SetupRewardVisuals(engine::SpriteRef bronzeRewardSprite, engine::SpriteRef silverRewardSprite,
                            engine::SpriteRef goldRewardSprite, engine::SpriteRef rewardSprite,
                            const std::string& rewardNameText_, const std::string& rewardTypeText_);

protected:
    void OnCreate() override;
};

}  // namespace tolvan
