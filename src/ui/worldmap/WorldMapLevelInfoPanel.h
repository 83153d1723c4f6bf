#pragma once

// The information panel of a world-map location: its name, its level requirement, whether
// it is locked, the travel buttons that take the player there (or say that the player is
// there already), the expedition button that gathers friends for an expedition, and the
// countdown of the daily quest to the next UTC midnight.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/worldmap/WorldMapUiEntry.h"

namespace tolvan {

class IconTextContainer;
class SceneGroupDesc;

class WorldMapLevelInfoPanel : public BaseWindow {
public:
    static void RegisterType();

    // Parameters of the daily-quest animator.
    static const std::int32_t CompletedHash;
    static const std::int32_t AlreadyCompletedHash;
    static const std::int32_t LevelInfoPanelStartLeftHash;
    static const std::int32_t LevelInfoPanelStartRightHash;
    static constexpr const char* TravelToAZButtonIdentifier = "WorldMap.TravelToAZButton";
    static constexpr const char* TravelToPlayerAreaButtonIdentifier = "WorldMap.TravelToPlayerAreaButton";

    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> playerAreaDescriptionText;
    engine::Handle<TolvanButton> inviteFriendButton;
    engine::Handle<TolvanButton> travelButtonPlayerArea;
    engine::Handle<TolvanButton> travelButtonAdventureZone;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<engine::GameObject> lockedAdventureZone;
    engine::Handle<engine::GameObject> unlockedAdventureZone;
    engine::Handle<engine::GameObject> unlockedPlayerArea;
    engine::Handle<TolvanButton> travelButtonExpedition;
    // Adventure zones and expeditions each have their buttons and their resources.
    engine::Handle<engine::GameObject> azButtonsContainer;
    engine::Handle<engine::GameObject> azResources;
    engine::Handle<engine::GameObject> expeditionsResources;
    engine::Handle<engine::GameObject> expeditionButtonsContainer;
    engine::Handle<engine::Image> zoneImagePreviewAZ;
    engine::Handle<engine::Image> zoneImagePreviewFarm;
    // The resource previews, made from `availableResourcePrototype`.
    engine::Handle<engine::GameObject> availableResourcesList;
    engine::Template availableResourcePrototype;
    // The hidden template of one quest reward; the shown copies sit beside it.
    engine::Handle<IconTextContainer> questRewardItem;
    engine::Handle<engine::Text> questText;
    engine::Handle<engine::Image> questIcon;
    engine::Handle<engine::Text> questProgressText;
    engine::Handle<engine::Text> questTimerText;
    engine::Handle<engine::Animator> dailyQuestAnimator;
    // The countdown text last shown.
    std::string questTimeLeft;
    bool dailyQuestCompleted = false;

    bool HasBlurredBackground() const override { return false; }
    // Opens, with the daily quest's completion shown by its animator.
    void Open() override;
    void Update() override;
    // The picture of the location, in both previews.
    void SetPreviewImage(const engine::Image* image);
    // The countdown to the next UTC midnight at the current server time; written to the
    // quest timer when it changed, or always when forced.
    void UpdateQuestCountdown(bool force);
    // The countdown text at `serverTimeMs`: whole seconds to the next UTC midnight.
    static std::string TimeLeftUntilNextDay(std::int64_t serverTimeMs);

    // Fills the panel for the scene group and moves it under `parent`.
    void Setup(std::int32_t sceneGroupDescId, std::optional<WorldMapQuestState> quest, engine::Transform* parent,
               std::function<void()> onCloseButton, bool canTravel);
    std::shared_ptr<SceneGroupDesc> SceneGroup() const { return sceneGroup; }
    // The reward copies shown beside the template.
    std::vector<IconTextContainer*> ShownRewards() const;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetupTravelButton(TolvanButton* button, std::int32_t sceneGroupDescId, bool youAreHere);
    void SetupExpeditionButton(std::int32_t sceneGroupDescId, bool canTravel);
    void ApplyQuestAnimatorState();
    void ApplyUnlockAnimatorState(bool hasQuest);
    void SetSceneGroupDesc(std::int32_t sceneGroupDescId, const std::optional<WorldMapQuestState>& quest);
    void SetPreviewDescIds(const std::vector<std::int32_t>& descIds);
    std::vector<std::int32_t> PreviewDescIds() const;
    void ShowQuest(const WorldMapQuestState& quest);
    void DestroyShownRewards();

    std::shared_ptr<SceneGroupDesc> sceneGroup;
    std::function<void()> onClose;
    bool showsQuest = false;
    // A set-up before the first open already labelled the expedition button.
    bool expeditionButtonLabelled = false;
};

}  // namespace tolvan
