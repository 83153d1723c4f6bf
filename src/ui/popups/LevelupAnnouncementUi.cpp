/*
 * Fills the level-up toast with the new level and a localized message, on top of what the shared
 * announcement base provides.
 */
#include "ui/popups/LevelupAnnouncementUi.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void LevelupAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        // The base type is registered first, because the builder names it as the parent.
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<LevelupAnnouncementUi>("Tolvan.LevelupAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("messageText", &LevelupAnnouncementUi::messageText)
            .Field("playerLevelText", &LevelupAnnouncementUi::playerLevelText);
        return true;
    }();
    (void)registered;
}

void LevelupAnnouncementUi::SetContent(const LevelupAnnouncementData& data) {
    // The number stands alone, so level 12 reads "12"; either widget may be missing without
    // affecting the other.
    if (engine::Text* level = playerLevelText.Get()) level->SetText(std::to_string(data.NewLevel));
    if (engine::Text* message = messageText.Get())
        message->SetText(LocalizableString::Get("popup.announcement.levelup.description"));
}

}  // namespace tolvan
