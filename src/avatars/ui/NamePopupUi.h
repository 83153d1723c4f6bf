#pragma once

// The popup in which the player types a name: the input keeps only the characters a name
// may hold, a refusal (the client's or the server's) shows in a bubble, and the server's
// acceptance closes the popup and names the new name in a notification. What is sent and
// which texts show is the derived popup's.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "ui/kernel/BasePopup.h"

namespace tolvan {

namespace engine {
class Animator;
class InputField;
}  // namespace engine
class ButtonBuy;
class Price;
class TolvanButton;
class TolvanText;

class NamePopupUi : public BasePopup {
public:
    using Reason = protocol::SetNameFailedResponseModule::Reason;

    static void RegisterType();

    // The input field's refusal animation.
    static const int32_t triggerBadInputHash;

    engine::Handle<engine::InputField> inputFieldPlayerName;
    engine::Handle<TolvanText> descriptionText;
    engine::Handle<engine::Animator> inputFieldAnimator;
    engine::Handle<engine::GameObject> invalidNameBubble;
    engine::Handle<TolvanText> invalidNameBubbleText;
    engine::Handle<TolvanButton> okButton;
    engine::Handle<ButtonBuy> okGemsButton;
    engine::Handle<TolvanButton> cancelButton;

    virtual std::string ValidNamePopupHeaderLocaKey() const = 0;
    // Its text holds the placeholder "newname".
    virtual std::string ValidNamePopupBodyLocaKey() const = 0;
    virtual std::string DescriptionLocaKey() const = 0;
    virtual std::string GetName() const = 0;
    virtual void SendConfirmRequestModule(const std::string& inputName) = 0;
    // Free (an empty price): the plain button; otherwise the priced one.
    virtual void Setup(const Price& price);

    // A popup is used once: closing destroys it.
    void Close() override;
    void Cancel();
    void Confirm();
    void ShowInvalidNameFeedback(Reason reason, std::string_view reasonMessage);
    // The text key of a refusal; "UNKNOWN_ERROR" (no key) for a reason outside the table.
    static std::string GetNameVerificationFailedText(Reason reason);
    // What the bubble shows for the reason, localized where it is a key.
    static std::string ReasonText(Reason reason);

    bool containedInvalidCharacter = false;

protected:
    void Start() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnInputChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void ShowBubble(bool show);
    void SetConfirmInteractable(bool interactable);
    void HandleNameSetInvalid(const Reason& reason);
    void HandleNameSetValid();
};

}  // namespace tolvan
