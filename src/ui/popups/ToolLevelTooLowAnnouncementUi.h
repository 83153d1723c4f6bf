#pragma once

// The toast of a tap that needs a better tool: the tool's picture and level, and an arrow
// when the player could upgrade to it right away.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/AnnouncementUiBase.h"
#include "world/desc/ToolLevelTooLowAnnouncementData.h"

namespace tolvan {

class ToolLevelTooLowAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Image> imgTool;
    engine::Handle<engine::Text> txtMessage;
    engine::Handle<engine::Text> txtRequiredToolLevel;
    engine::Handle<engine::GameObject> imgToolUpgradeAvailableArrow;

    static void RegisterType();

    void SetContent(const ToolLevelTooLowAnnouncementData& data);
};

}  // namespace tolvan
