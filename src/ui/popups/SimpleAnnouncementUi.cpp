#include "ui/popups/SimpleAnnouncementUi.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FarmerPortraitGenerator.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void SimpleAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<SimpleAnnouncementUi>("Tolvan.SimpleAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("headerText", &SimpleAnnouncementUi::headerText)
            .Field("messageText", &SimpleAnnouncementUi::messageText)
            .Field("imageContainer", &SimpleAnnouncementUi::imageContainer)
            .Field("imageTarget", &SimpleAnnouncementUi::imageTarget)
            .Field("buttonContainer", &SimpleAnnouncementUi::buttonContainer)
            .Field("buttonAccept", &SimpleAnnouncementUi::buttonAccept)
            .Field("buttonDecline", &SimpleAnnouncementUi::buttonDecline)
            .Field("notificationButton", &SimpleAnnouncementUi::notificationButton);
        return true;
    }();
    (void)registered;
}

void SimpleAnnouncementUi::SetContent(const SimpleAnnouncementData& data) {
    // The instance is shared by every toast: a coop toast must not shorten the next one.
    isCoopAnnouncement = data.isCoopAnnouncement;
    if (engine::Text* header = headerText.Get()) header->SetText(data.Header);
    if (engine::Text* message = messageText.Get()) message->SetText(data.Message);
    if (engine::GameObject* buttons = buttonContainer.Get()) buttons->SetActive(false);
    ShowPicture(data);
    // A record without an action leaves the listeners of an earlier toast in place.
    TolvanButton* button = notificationButton.Get();
    if (button == nullptr) button = gameObject()->GetComponent<TolvanButton>();
    if (button != nullptr && data.OnTapNotification) {
        button->RemoveAllListeners();
        button->AddListener([self = engine::Handle<SimpleAnnouncementUi>(this), tap = data.OnTapNotification] {
            tap();
            if (SimpleAnnouncementUi* toast = self.Get(); toast != nullptr && !toast->IsClosing) toast->Close();
        });
    }
}

void SimpleAnnouncementUi::ShowPicture(const SimpleAnnouncementData& data) {
    const ::tolvan::FarmerView* farmer = data.FarmerView.Get();
    const bool hasPicture = data.Icon || farmer != nullptr || data.ObjectDesc != nullptr;
    if (engine::GameObject* container = imageContainer.Get()) container->SetActive(hasPicture);
    engine::Image* image = imageTarget.Get();
    if (image == nullptr || !hasPicture) return;
    if (data.Icon) {
        image->SetSprite(data.Icon);
    } else if (data.ObjectDesc != nullptr) {
        bool generated = false;
        image->SetSprite(
            RecordExtensionMethods::GetIcon(data.ObjectDesc.get(), generated, ObjectIconSize, ObjectIconSize));
    } else {
        Game::FarmerPortraitGenerator().GeneratePortrait(*farmer, imageTarget, IconSnapshotAlignment::Center);
    }
}

}  // namespace tolvan
