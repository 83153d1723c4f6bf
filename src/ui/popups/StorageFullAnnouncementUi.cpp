/*
 * Fills the full-storage toast from its data: the message goes to the text, and the building's
 * icon is fetched at a fixed size or the picture is hidden.
 */
#include "ui/popups/StorageFullAnnouncementUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void StorageFullAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<StorageFullAnnouncementUi>("Tolvan.StorageFullAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("buildingIcon", &StorageFullAnnouncementUi::buildingIcon)
            .Field("messageText", &StorageFullAnnouncementUi::messageText);
        return true;
    }();
    (void)registered;
}

void StorageFullAnnouncementUi::SetContent(const StorageFullAnnouncementData& data) {
    if (engine::Text* message = messageText.Get()) message->SetText(data.Message);
    engine::Image* icon = buildingIcon.Get();
    if (icon == nullptr) return;
    bool generated = false;
    engine::SpriteRef sprite =
        data.Desc != nullptr ? RecordExtensionMethods::GetIcon(data.Desc.get(), generated, IconPixels, IconPixels)
                             : nullptr;
    // No building and a building without an icon end alike: the sprite is null and the picture
    // object is switched off. The null test has to come before the next line, which moves the
    // sprite away.
    icon->gameObject()->SetActive(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
}

}  // namespace tolvan
