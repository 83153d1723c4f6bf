/*
 * Fills one popup in one of three forms: a question with confirm and cancel, an information with a
 * countdown, or an offer with a priced skip button. OnCreate wires the buttons to listeners that
 * read the stored actions at the time of the tap, so a setup call only has to replace the state.
 * SetSkipButton belongs after Setup, which hides the skip button and shows the other two. Confirm
 * and Cancel close the popup before they run their action, and Update closes it when a countdown
 * ends.
 */
#include "ui/popups/ConfirmPopup.h"

#include <utility>

#include "core/anim/AnimHashes.h"
#include "economy/records/Price.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/widgets/ButtonBuy.h"

namespace tolvan {

namespace {

// Countdown ends below this are no countdown at all.
constexpr int64_t MinimumCountdownEnd = 10000;

// The text is a localisation key, not the final wording. A button without a text component is left
// as it is.
void SetCaption(const engine::Handle<TolvanButton>& button, std::string_view key) {
    if (button && button->TextComponent) button->TextComponent->SetLocalizedText(key);
}

void Show(engine::Component* component, bool show) {
    if (component != nullptr) component->gameObject()->SetActive(show);
}

// The parameter is checked first, so a button whose animator has no Appear trigger is simply not
// animated.
void PlayAppear(const engine::Handle<engine::Animator>& animator) {
    if (animator && animator->HasParameter(AnimHashes::Appear)) animator->SetTrigger(AnimHashes::Appear);
}

}  // namespace

// Copies the widget references, sprites and colours that RegisterType lists, but not the actions,
// the countdown end or the cached animators. A copy thus carries no pending callback of its
// source, and its animators are found by its own OnCreate. A new registered field has to be added
// here and in the assignment below.
ConfirmPopup::ConfirmPopup(const ConfirmPopup& other)
    : BasePopup(other),
      popupHeader(other.popupHeader),
      messageText(other.messageText),
      cancelButton(other.cancelButton),
      cancelButtonRedBg(other.cancelButtonRedBg),
      cancelButtonBlueBg(other.cancelButtonBlueBg),
      okButton(other.okButton),
      skipButton(other.skipButton),
      timerObject(other.timerObject),
      timerText(other.timerText),
      footerImage(other.footerImage),
      buttonColorDefault(other.buttonColorDefault),
      buttonColorBlue(other.buttonColorBlue) {}

// Follows the same rule as the copy constructor: the target keeps its own actions, countdown end
// and animators.
ConfirmPopup& ConfirmPopup::operator=(const ConfirmPopup& other) {
    if (this == &other) return *this;
    BasePopup::operator=(other);
    popupHeader = other.popupHeader;
    messageText = other.messageText;
    cancelButton = other.cancelButton;
    cancelButtonRedBg = other.cancelButtonRedBg;
    cancelButtonBlueBg = other.cancelButtonBlueBg;
    okButton = other.okButton;
    skipButton = other.skipButton;
    timerObject = other.timerObject;
    timerText = other.timerText;
    footerImage = other.footerImage;
    buttonColorDefault = other.buttonColorDefault;
    buttonColorBlue = other.buttonColorBlue;
    return *this;
}

void ConfirmPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        ButtonBuy::RegisterType();
        engine::TypeRegistry::Register<ConfirmPopup>("Tolvan.ConfirmPopup")
            .Base<BasePopup>()
            .Field("popupHeader", &ConfirmPopup::popupHeader)
            .Field("messageText", &ConfirmPopup::messageText)
            .Field("cancelButton", &ConfirmPopup::cancelButton)
            .Field("cancelButtonRedBg", &ConfirmPopup::cancelButtonRedBg)
            .Field("cancelButtonBlueBg", &ConfirmPopup::cancelButtonBlueBg)
            .Field("okButton", &ConfirmPopup::okButton)
            .Field("skipButton", &ConfirmPopup::skipButton)
            .Field("timerObject", &ConfirmPopup::timerObject)
            .Field("timerText", &ConfirmPopup::timerText)
            .Field("footerImage", &ConfirmPopup::footerImage)
            .Field("buttonColorDefault", &ConfirmPopup::buttonColorDefault)
            .Field("buttonColorBlue", &ConfirmPopup::buttonColorBlue);
        return true;
    }();
    (void)registered;
}

// The listeners hold a handle instead of this, so a tap that arrives after the popup is destroyed
// finds null and does nothing.
void ConfirmPopup::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<ConfirmPopup> self(this);
    if (okButton)
        okButton->AddListener([self] {
            if (ConfirmPopup* popup = self.Get()) popup->Confirm();
        });
    if (skipButton && skipButton->Button)
        skipButton->Button->AddListener([self] {
            // The listener may be added after SetSkipButton (on the first open), so it asks then.
            if (ConfirmPopup* popup = self.Get()) {
                // Runs a local copy, because the action may call SetSkipButton and replace
                // skipAction while it is running. This branch does not call Close itself; only the
                // fallback to Confirm does.
                if (const std::function<void()> skip = popup->skipAction) skip();
                else popup->Confirm();
            }
        });
    if (cancelButton)
        cancelButton->AddListener([self] {
            if (ConfirmPopup* popup = self.Get()) popup->Cancel();
        });
    // The header's button closes without running the confirm or the cancel action, unlike a tap
    // outside, which goes through Cancel.
    if (popupHeader && popupHeader->CloseButton)
        popupHeader->CloseButton->AddListener([self] {
            if (ConfirmPopup* popup = self.Get()) popup->Close();
        });
    if (okButton) okButtonAnimator = okButton->gameObject()->GetComponent<engine::Animator>();
    if (cancelButton) cancelButtonAnimator = cancelButton->gameObject()->GetComponent<engine::Animator>();
    // A tap outside is a cancel, with the cancel action, not the base's plain close.
    if (engine::EventTrigger* area = exitArea.Get()) {
        // Entries for clicks are removed before the new one is added, otherwise one tap would run
        // the earlier handler as well. Entries for other event types stay.
        std::erase_if(area->triggers, [](const engine::EventTrigger::Entry& entry) {
            return entry.eventID == engine::EventTriggerType::PointerClick;
        });
        area->Add(engine::EventTriggerType::PointerClick).AddListener([self](engine::BaseEventData&) {
            if (ConfirmPopup* popup = self.Get()) popup->Cancel();
        });
    }
}

void ConfirmPopup::Setup(std::string_view headerMessage, std::string_view bodyMessage, std::string_view okButtonMessage,
                         std::string_view cancelButtonMessage, std::function<void()> confirm,
                         std::function<void()> cancel, engine::SpriteRef footerSprite, CancelBtnColor cancelBtnColor) {
    confirmAction = std::move(confirm);
    cancelAction = std::move(cancel);
    // Zero lies below MinimumCountdownEnd, so Update ignores a countdown left from an earlier
    // SetupInfoWithTimer.
    time = 0;
    Show(okButton.Get(), true);
    Show(cancelButton.Get(), true);
    Show(skipButton.Get(), false);
    if (popupHeader && popupHeader->HeaderText) popupHeader->HeaderText->SetLocalizedText(headerMessage);
    if (messageText) messageText->SetLocalizedText(bodyMessage);
    SetCaption(okButton, okButtonMessage);
    SetCaption(cancelButton, cancelButtonMessage);
    // One flag picks both the caption colour here and the background further down, so the two stay
    // matched. Any value other than Blue gives the default colour on the red background.
    const bool blue = cancelBtnColor == CancelBtnColor::Blue;
    if (cancelButton && cancelButton->TextComponent)
        cancelButton->TextComponent->SetColor(blue ? buttonColorBlue : buttonColorDefault);
    if (timerObject) timerObject->SetActive(false);
    if (footerImage) {
        // Without a sprite the image is hidden, so a footer from the previous use does not show
        // again.
        footerImage->gameObject()->SetActive(footerSprite != nullptr);
        if (footerSprite != nullptr) footerImage->SetSprite(std::move(footerSprite));
    }
    if (cancelButton) {
        // Only an Image can take a sprite; with another kind of target graphic the cast gives null
        // and the background stays unchanged.
        if (auto* background = dynamic_cast<engine::Image*>(cancelButton->targetGraphic.Get()))
            background->SetSprite(blue ? cancelButtonBlueBg : cancelButtonRedBg);
    }
}

void ConfirmPopup::SetupInfoWithTimer(std::string_view headerMessage, std::string_view bodyMessage,
                                      std::string_view okButtonMessage, int64_t endTime) {
    // The confirm action does nothing, so the OK button merely closes the popup. The null cancel
    // action gives a tap outside the same effect.
    confirmAction = [] {};
    cancelAction = nullptr;
    time = endTime;
    if (popupHeader && popupHeader->HeaderText) popupHeader->HeaderText->SetLocalizedText(headerMessage);
    if (messageText) messageText->SetLocalizedText(bodyMessage);
    SetCaption(okButton, okButtonMessage);
    Show(skipButton.Get(), false);
    Show(cancelButton.Get(), false);
    if (timerObject) timerObject->SetActive(true);
    if (footerImage) footerImage->gameObject()->SetActive(false);
    if (cancelButton) {
        // The cancel button is hidden in this form, but its look is put back to red and the
        // default colour in case the last Setup made it blue.
        if (auto* background = dynamic_cast<engine::Image*>(cancelButton->targetGraphic.Get()))
            background->SetSprite(cancelButtonRedBg);
        if (cancelButton->TextComponent) cancelButton->TextComponent->SetColor(buttonColorDefault);
    }
}

void ConfirmPopup::SetSkipButton(std::string_view /*buttonText*/, const Price& skipPrice,
                                 std::function<void()> action) {
    // The skip button stands in for both others, so these are hidden before it is shown with its
    // price.
    Show(okButton.Get(), false);
    Show(cancelButton.Get(), false);
    if (!skipButton) return;
    skipButton->gameObject()->SetActive(true);
    skipAction = std::move(action);
    skipButton->Setup(skipPrice);
}

void ConfirmPopup::Confirm() {
    // Closed first, because the action may set up and open this same popup again; a Close after it
    // would shut the new content.
    Close();
    // Kept apart: the action may set the one instance up anew.
    const std::function<void()> action = confirmAction;
    if (action) action();
}

void ConfirmPopup::Cancel() {
    Close();
    // A local copy, since the action may call Setup, which overwrites cancelAction while it is
    // still running. With no action set, cancelling is a plain close.
    const std::function<void()> action = cancelAction;
    if (action) action();
}

void ConfirmPopup::Open() {
    BasePopup::Open();
    // The animators were looked up in OnCreate; one that was not found is skipped.
    PlayAppear(cancelButtonAnimator);
    PlayAppear(okButtonAnimator);
}

void ConfirmPopup::Update() {
    // No base call: the engine's default Update takes the component off the frame list.
    if (time < MinimumCountdownEnd || !IsShown || IsClosing) return;
    // The end is absolute server time: with an end of 50000, a server time of 49000 leaves 1000 to
    // show, and at 50000 the popup closes. The IsClosing test above keeps later frames from
    // calling Close again while it is still closing.
    const int64_t remaining = time - ServerTime::GetCurrentServerTime();
    if (remaining <= 0) {
        Close();
        return;
    }
    if (timerText) timerText->SetText(TimeFormatter::FormatTimeString(remaining, false));
}

}  // namespace tolvan
