#pragma once

// The toast of something locked by the player's level: the level it needs and a line
// naming it.

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "social/PlayerLevelTooLowAnnouncementData.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class PlayerLevelTooLowAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Text> txtMessage;
    engine::Handle<engine::Text> txtRequiredToolLevel;

    static void RegisterType();

    void SetContent(const PlayerLevelTooLowAnnouncementData& data);
};

}  // namespace tolvan
