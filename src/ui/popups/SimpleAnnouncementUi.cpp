#include "ui/popups/SimpleAnnouncementUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

void SimpleAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<SimpleAnnouncementUi>("Tolvan.SimpleAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("headerText", &SimpleAnnouncementUi::headerText)
            .Field("messageText", &SimpleAnnouncementUi::messageText)
            .Field("iconImage", &SimpleAnnouncementUi::iconImage);
        return true;
    }();
    (void)registered;
}

void SimpleAnnouncementUi::SetContent(const SimpleAnnouncementData& data) {
    if (engine::Text* header = headerText.Get()) header->SetText(data.Header);
    if (engine::Text* message = messageText.Get()) message->SetText(data.Message);
    if (engine::Image* icon = iconImage.Get()) {
        icon->SetSprite(data.Icon);
        icon->gameObject()->SetActive(static_cast<bool>(data.Icon));
    }
    // A toast with something to open takes taps on its own button (the template's, if any).
    if (TolvanButton* button = gameObject()->GetComponent<TolvanButton>()) {
        button->RemoveAllListeners();
        if (data.OnTap) button->AddListener(data.OnTap);
    }
}

}  // namespace tolvan
