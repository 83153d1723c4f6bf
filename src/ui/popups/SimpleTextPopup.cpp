#include "ui/popups/SimpleTextPopup.h"

#include <utility>

#include "core/anim/AnimHashes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

SimpleTextPopup::SimpleTextPopup(const SimpleTextPopup& other)
    : BaseUiElement(other),
      header(other.header),
      messageText(other.messageText),
      okButton(other.okButton),
      okButtonAnimator(other.okButtonAnimator),
      autoCloseOnConfirm(other.autoCloseOnConfirm) {}

SimpleTextPopup& SimpleTextPopup::operator=(const SimpleTextPopup& other) {
    if (this == &other) return *this;
    BaseUiElement::operator=(other);
    header = other.header;
    messageText = other.messageText;
    okButton = other.okButton;
    okButtonAnimator = other.okButtonAnimator;
    autoCloseOnConfirm = other.autoCloseOnConfirm;
    return *this;
}

void SimpleTextPopup::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<SimpleTextPopup>("Tolvan.SimpleTextPopup")
            .Base<BaseUiElement>()
            .Field("header", &SimpleTextPopup::header)
            .Field("messageText", &SimpleTextPopup::messageText)
            .Field("okButton", &SimpleTextPopup::okButton)
            .Field("autoCloseOnConfirm", &SimpleTextPopup::autoCloseOnConfirm);
        return true;
    }();
    (void)registered;
}

void SimpleTextPopup::OnCreate() {
    BaseUiElement::OnCreate();
    if (!okButton) return;
    if (engine::Animator* own = okButton->gameObject()->GetComponent<engine::Animator>()) okButtonAnimator = own;
    okButton->AddListener([self = engine::Handle<SimpleTextPopup>(this)] {
        if (SimpleTextPopup* popup = self.Get()) popup->Confirm();
    });
}

void SimpleTextPopup::Setup(std::string_view headerMessage, std::string_view bodyMessage,
                            std::string_view okButtonMessage, bool autoClose, std::function<void()> action) {
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerMessage);
    if (messageText) messageText->SetLocalizedText(bodyMessage);
    if (okButton && okButton->TextComponent) okButton->TextComponent->SetLocalizedText(okButtonMessage);
    autoCloseOnConfirm = autoClose;
    confirmAction = std::move(action);
}

void SimpleTextPopup::SetMessageText(std::string text) {
    if (messageText) messageText->SetText(std::move(text));
}

void SimpleTextPopup::Confirm() {
    if (autoCloseOnConfirm) Close();
    // Kept apart: the action may set the popup up anew.
    const std::function<void()> action = confirmAction;
    if (action) action();
}

void SimpleTextPopup::Open() {
    BaseUiElement::Open();
    if (okButtonAnimator && okButtonAnimator->HasParameter(AnimHashes::Appear))
        okButtonAnimator->SetTrigger(AnimHashes::Appear);
}

}  // namespace tolvan
