#pragma once

// The small panel that slides in to describe a location: its name, the goods found there,
// its map quest with progress and the time until the quest resets at server midnight (or,
// once done, until the next one). One instance, refilled by each opening.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/MapQuestEntryModule.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class MapQuestSlotDesc;
class SceneGroupDesc;
class TolvanButton;
class TolvanText;

enum class LevelInfoLocation : int32_t { Left = 0, Right = 1 };

class LevelInfoPanel : public BaseWindow {
public:
    static constexpr const char* TriggerShowLeft = "LevelInfoPanelStartLeft";
    static constexpr const char* TriggerShowRight = "LevelInfoPanelStartRight";
    static constexpr const char* TriggerCompleted = "completed";
    static constexpr const char* TriggerAlreadyCompleted = "alreadyCompleted";

    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanButton> closeButton;
    // Holds one text line per goods preview.
    engine::Handle<TolvanText> availableResourcesList;
    engine::Handle<TolvanText> questText;
    engine::Handle<TolvanText> questProgressText;
    engine::Handle<TolvanText> questTimerText;
    // The icon of the object the quest's objective names.
    engine::Handle<engine::Image> questIcon;

    std::string questTimeLeft;
    // The quest shown is done: the timer counts to the next quest, not to the end of this one.
    bool alreadyCompleted = false;

    // Registers "Tolvan.LevelInfoPanel" (once).
    static void RegisterType();
    // Opens the window manager's panel and fills it; null when it cannot be created.
    static LevelInfoPanel* CreateAndOpen(bool playCompletedAnimation, bool showCloseButton, int32_t sceneGroupDescId,
                                         const protocol::MapQuestEntryModule* quest,
                                         const MapQuestSlotDesc* mapSlotDesc, LevelInfoLocation location);
    static void CloseIfOpen();

    bool HasBlurredBackground() const override { return false; }
    void SetSceneGroupDesc(const protocol::MapQuestEntryModule* quest, int32_t sceneGroupDescId, bool showCloseButton,
                           bool playCompletedAnimation, const MapQuestSlotDesc* dailySlotDesc);
    void UpdateQuestProgress(const protocol::MapQuestEntryModule* quest, bool playCompletedAnimation,
                             const MapQuestSlotDesc* mapSlotDesc);
    void UpdateQuestTimer(bool force);
    void SetPreviewDescIds(const std::vector<int32_t>& descIds);
    std::shared_ptr<SceneGroupDesc> GetSceneGroupDesc() const { return shownSceneGroup; }
    void Update() override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<SceneGroupDesc> shownSceneGroup;
};

}  // namespace tolvan
