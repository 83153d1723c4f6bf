/*
 * Fills the toast for a tool that is too weak from the type and level in its data. SetContent asks
 * ToolBelt for that tool and then takes one of two paths: the tool's own sprite, level, message
 * and upgrade arrow, or placeholder content with a logged error. The widgets are fetched once at
 * the top and each is checked before use, so a layout may leave some out.
 */
#include "ui/popups/ToolLevelTooLowAnnouncementUi.h"

#include <memory>
#include <string>

#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "world/records/ToolDesc.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

// The static initializer runs the lambda on the first call only. The base type registers itself
// first, so it is known when the builder names it.
void ToolLevelTooLowAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<ToolLevelTooLowAnnouncementUi>("Tolvan.ToolLevelTooLowAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("imgTool", &ToolLevelTooLowAnnouncementUi::imgTool)
            .Field("txtMessage", &ToolLevelTooLowAnnouncementUi::txtMessage)
            .Field("txtRequiredToolLevel", &ToolLevelTooLowAnnouncementUi::txtRequiredToolLevel)
            .Field("imgToolUpgradeAvailableArrow", &ToolLevelTooLowAnnouncementUi::imgToolUpgradeAvailableArrow);
        return true;
    }();
    (void)registered;
}

void ToolLevelTooLowAnnouncementUi::SetContent(const ToolLevelTooLowAnnouncementData& data) {
    const std::shared_ptr<ToolDesc> tool = ToolBelt::FindTool(data.ToolType, data.ToolLevel);
    engine::Image* image = imgTool.Get();
    engine::Text* level = txtRequiredToolLevel.Get();
    engine::Text* message = txtMessage.Get();
    engine::GameObject* arrow = imgToolUpgradeAvailableArrow.Get();
    // An unknown type and level pair still overwrites each widget, so nothing from an earlier
    // SetContent stays on screen beside the error.
    if (tool == nullptr) {
        // The prefabs or their MiscElements may be absent; the picture then gets an empty sprite.
        const auto prefabs = UiManager::GetUiPrefabsGeneral();
        if (image != nullptr) image->SetSprite(prefabs && prefabs->MiscElements ? prefabs->MiscElements->DebugErrorSprite
                                                                                 : engine::SpriteRef{});
        if (level != nullptr) level->SetText("N/A");
        if (arrow != nullptr) arrow->SetActive(false);
        if (message != nullptr) message->SetText("");
        engine::Debug::LogError("ToolLevelTooLowAnnouncementUi.SetContent(): Didn't find tool of type " +
                                std::to_string(static_cast<int32_t>(data.ToolType)) + " of level " +
                                std::to_string(data.ToolLevel) + ". Can't fill UI with proper data.");
        return;
    }
    if (image != nullptr) image->SetSprite(tool->Icon);
    if (level != nullptr) level->SetText(std::to_string(tool->toolLevel));
    // Level 1 is the tool one starts with: there is nothing to upgrade to it.
    if (arrow != nullptr) arrow->SetActive(tool->toolLevel > 1 && Game::CanAfford(tool->upgradePrice));
    if (message != nullptr) message->SetText(Loca::GetExternal(tool->locaToolMissing));
}

}  // namespace tolvan
