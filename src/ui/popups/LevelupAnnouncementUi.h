#pragma once

// The toast of a new player level: the level's number and a line of praise.

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "social/LevelupAnnouncementData.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class LevelupAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> playerLevelText;

    static void RegisterType();

    void SetContent(const LevelupAnnouncementData& data);
};

}  // namespace tolvan
