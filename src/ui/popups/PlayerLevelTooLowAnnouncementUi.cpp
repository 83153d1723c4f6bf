#include "ui/popups/PlayerLevelTooLowAnnouncementUi.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlayerLevelTooLowAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<PlayerLevelTooLowAnnouncementUi>("Tolvan.PlayerLevelTooLowAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("txtMessage", &PlayerLevelTooLowAnnouncementUi::txtMessage)
            .Field("txtRequiredToolLevel", &PlayerLevelTooLowAnnouncementUi::txtRequiredToolLevel);
        return true;
    }();
    (void)registered;
}

void PlayerLevelTooLowAnnouncementUi::SetContent(const PlayerLevelTooLowAnnouncementData& data) {
    const std::string level = std::to_string(data.PlayerLevel);
    if (engine::Text* number = txtRequiredToolLevel.Get()) number->SetText(level);
    if (engine::Text* message = txtMessage.Get()) {
        // The level in decimal, never looked up as a text key.
        StringPair needed("playerlevel", level);
        needed.ShouldLocalize = false;
        message->SetText(LocalizableString::Get("levelup.unlock.zone.harvestables", ResolverData({needed})));
    }
}

}  // namespace tolvan
