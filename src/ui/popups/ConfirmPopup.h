#pragma once

// A yes/no question with a red or blue cancel button and an optional footer picture. It
// also serves as an information popup whose countdown closes it, and can swap its two
// buttons for one skip button that shows a premium-currency price.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ButtonBuy;
class Price;

class ConfirmPopup : public BasePopup {
public:
    enum class CancelBtnColor : int { Red = 0, Blue = 1 };

    engine::Handle<PopupHeader> popupHeader;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> cancelButton;
    engine::SpriteRef cancelButtonRedBg;
    engine::SpriteRef cancelButtonBlueBg;
    engine::Handle<TolvanButton> okButton;
    engine::Handle<ButtonBuy> skipButton;
    engine::Handle<engine::GameObject> timerObject;
    engine::Handle<TolvanText> timerText;
    engine::Handle<engine::Image> footerImage;
    engine::Color buttonColorDefault = engine::Color::white;
    engine::Color buttonColorBlue = engine::Color::blue;
    engine::Handle<engine::Animator> okButtonAnimator;
    engine::Handle<engine::Animator> cancelButtonAnimator;
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    // End of the countdown in server milliseconds; 0 = none.
    int64_t time = 0;
    // What the skip button runs; none until SetSkipButton.
    std::function<void()> skipAction;

    ConfirmPopup() = default;
    // The actions belong to the original's caller.
    ConfirmPopup(const ConfirmPopup& other);
    ConfirmPopup& operator=(const ConfirmPopup& other);

    // Registers "Tolvan.ConfirmPopup" (once).
    static void RegisterType();

    // The texts are localization keys.
    void Setup(std::string_view headerMessage, std::string_view bodyMessage, std::string_view okButtonMessage,
               std::string_view cancelButtonMessage, std::function<void()> confirm, std::function<void()> cancel,
               engine::SpriteRef footerSprite = {}, CancelBtnColor cancelBtnColor = CancelBtnColor::Red);
    // An information popup that closes itself at `endTime` (server milliseconds).
    void SetupInfoWithTimer(std::string_view headerMessage, std::string_view bodyMessage,
                            std::string_view okButtonMessage, int64_t endTime);
    // Only the skip button shows, with the price's icon and amount; a tap runs the action
    // and leaves the popup open unless the action closes it. `buttonText` is not used.
    void SetSkipButton(std::string_view buttonText, const Price& skipPrice, std::function<void()> skipAction);
    void Confirm();
    void Cancel();

    void Open() override;
    void Update() override;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
