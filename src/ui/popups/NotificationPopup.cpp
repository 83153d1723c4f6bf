#include "ui/popups/NotificationPopup.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/anim/AnimHashes.h"
#include "core/loca/LocalizableString.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void NotificationPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<NotificationPopup>("Tolvan.NotificationPopup")
            .Base<BasePopup>()
            .Field("header", &NotificationPopup::header)
            .Field("messageText", &NotificationPopup::messageText)
            .Field("greenButton", &NotificationPopup::greenButton)
            .Field("blueButton", &NotificationPopup::blueButton)
            .Field("redButton", &NotificationPopup::redButton)
            .Field("buttonsContainer", &NotificationPopup::buttonsContainer)
            .Field("iconTextUi", &NotificationPopup::iconTextUi)
            .Field("itemsContainer", &NotificationPopup::itemsContainer);
        return true;
    }();
    (void)registered;
}

void NotificationPopup::OnCreate() {
    BasePopup::OnCreate();
    if (header && header->CloseButton) {
        header->CloseButton->AddListener([self = engine::Handle<NotificationPopup>(this)] {
            if (NotificationPopup* popup = self.Get()) popup->Close();
        });
    }
}

void NotificationPopup::Setup(std::string_view headerMessage, std::string_view bodyMessage) {
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerMessage);
    if (messageText) messageText->SetLocalizedText(bodyMessage);
    ++setupCount;
    ClearContainer(buttonsContainer);
    ClearContainer(itemsContainer);
    ShowCloseButton(true);
}

void NotificationPopup::ClearContainer(const engine::Handle<engine::Transform>& container) {
    engine::Transform* parent = container.Get();
    if (parent == nullptr) return;
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) {
        // The template buttons may sit in the container; they stay.
        const engine::GameObject* templates[] = {
            greenButton ? greenButton->gameObject() : nullptr, blueButton ? blueButton->gameObject() : nullptr,
            redButton ? redButton->gameObject() : nullptr, iconTextUi ? iconTextUi->gameObject() : nullptr};
        if (std::find(std::begin(templates), std::end(templates), child) != std::end(templates)) continue;
        // Gone at once, so the rows added next are the only ones in the container.
        engine::Object::DestroyImmediate(child);
    }
}

TolvanButton* NotificationPopup::SetupNewButton(ButtonType buttonType, std::string_view buttonMessage,
                                                std::function<void()> onClickAction) {
    TolvanButton* prototype = nullptr;
    switch (buttonType) {
        case ButtonType::TextButtonGreen: prototype = greenButton.Get(); break;
        case ButtonType::TextButtonBlue: prototype = blueButton.Get(); break;
        case ButtonType::TextButtonRed: prototype = redButton.Get(); break;
        default:
            engine::Debug::LogErrorFormat("NotificationPopup: Trying to create button that is not implemented: {}",
                                          static_cast<int>(buttonType));
            return nullptr;
    }
    if (prototype == nullptr) {
        engine::Debug::LogErrorFormat("NotificationPopup: {} has no template for button type {}", name(),
                                      static_cast<int>(buttonType));
        return nullptr;
    }
    engine::Transform* parent = buttonsContainer ? buttonsContainer.Get() : transform();
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), parent);
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    auto* button = copy->GetComponent<TolvanButton>();
    if (button == nullptr) return nullptr;
    button->IgnoreTutorialLock = true;
    if (button->TextComponent) button->TextComponent->SetLocalizedText(buttonMessage);
    button->AddListener(
        [self = engine::Handle<NotificationPopup>(this), action = std::move(onClickAction), question = setupCount] {
            if (action) action();
            // The one instance may have been set up with the next question by the action.
            if (NotificationPopup* popup = self.Get(); popup != nullptr && popup->setupCount == question)
                popup->Close();
        });
    if (engine::Animator* appear = copy->GetComponent<engine::Animator>()) {
        if (appear->HasParameter(AnimHashes::Appear)) appear->SetTrigger(AnimHashes::Appear);
    }
    return button;
}

void NotificationPopup::SetupNewItem(const DescAmount& descAmount) {
    IconTextUi* prototype = iconTextUi.Get();
    engine::Transform* parent = itemsContainer.Get();
    if (prototype == nullptr || parent == nullptr) return;
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), parent);
    if (copy == nullptr) return;
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<IconTextUi>()) {
        row->SetIconAndText(descAmount, true);
        row->SetTextColorIfAffordable(descAmount);
    }
}

void NotificationPopup::ShowCloseButton(bool show) {
    if (header && header->CloseButton) header->CloseButton->gameObject()->SetActive(show);
}

}  // namespace tolvan
