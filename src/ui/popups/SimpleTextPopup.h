#pragma once

// A one-button message. The button runs the confirm action; it closes the popup first
// when autoCloseOnConfirm is set, otherwise the popup stays and runs the action at each tap.

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class SimpleTextPopup : public BaseUiElement {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> okButton;
    engine::Handle<engine::Animator> okButtonAnimator;
    std::function<void()> confirmAction;
    bool autoCloseOnConfirm = false;

    SimpleTextPopup() = default;
    // The action belongs to the original's caller.
    SimpleTextPopup(const SimpleTextPopup& other);
    SimpleTextPopup& operator=(const SimpleTextPopup& other);

    // Registers "Tolvan.SimpleTextPopup" (once).
    static void RegisterType();

    // Header, body and button captions from the three keys; stores the flag and the action.
    void Setup(std::string_view headerMessage, std::string_view bodyMessage, std::string_view okButtonMessage,
               bool autoClose, std::function<void()> action);
    // The body as given, not looked up.
    void SetMessageText(std::string text);
    void Confirm();
    void Open() override;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
