#pragma once

// One location of the world map: its lock by level, its new-location badge (kept in the
// scene group's desc progression: 0 unseen, 1 seen, 2 or more cleared), its daily-quest
// bubble and the badges of finished productions waiting there. Its toggle selects it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/worldmap/WorldMapQuestState.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

class NotificationBadge;
class UiShaderExposer;
class SceneGroupDesc;
class WorldMapUi;

class WorldMapUiEntry : public BaseUi {
public:
    static constexpr const char* UiElementPrefixFixed = "WorldMap.Location.";

    static void RegisterType();

    std::int32_t sceneGroupDescId = 0;
    engine::Handle<engine::Toggle> selectionToggle;
    engine::Handle<engine::GameObject> questBubbleObject;
    engine::Handle<engine::GameObject> questBubbleCheckmark;
    engine::Handle<engine::Text> locationNameText;
    engine::Handle<engine::Image> icnBackerCircle;
    engine::Handle<engine::GameObject> icnBackerToggle;
    engine::Handle<engine::Image> icnForeground;
    engine::Handle<engine::Image> icnBackerInlay;
    engine::Handle<NotificationBadge> unlockNotificationBadge;
    std::vector<engine::Handle<NotificationBadge>> notificationBadges;
    engine::Handle<engine::GameObject> lockIcon;

    // The design record of its scene group; null without one.
    std::shared_ptr<SceneGroupDesc> SceneGroup() const;
    bool IsLocked() const { return isLocked; }
    bool IsCurrentPlayerLocation() const { return isCurrentPlayerLocation; }
    void SetCurrentPlayerLocation(bool current) { isCurrentPlayerLocation = current; }
    int ActiveBadges() const { return activeBadges; }
    // "WorldMap.Location." and the scene group id: its tutorial target and what a tap reports.
    std::string TutorialIdentifier() const { return UiElementPrefixFixed + std::to_string(sceneGroupDescId); }
    UiShaderExposer* ForegroundExposer() const;
    UiShaderExposer* BackerInlayExposer() const;

    // Lock, quest bubble and new-location badge for the player's level; `onExpedition`
    // shows the expedition locations.
    void UpdateEntry(std::int32_t playerLevel, bool onExpedition, std::optional<WorldMapQuestState> quest);
    void SetupNewLocationNotificationBadge(bool enable);
    void SetupNotificationBadge(ItemType itemType);
    void ClearNotificationBadges();
    // The map it belongs to, told on creation; its toggle reports to it.
    void SetMap(WorldMapUi* owner) { map = owner; }

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnToggleValueChanged(bool isOn);
    static void SetDesaturated(const engine::Handle<UiShaderExposer>& exposer, bool desaturated);

    // Found at creation; none where the image is missing.
    engine::Handle<UiShaderExposer> icnForegroundExposer;
    engine::Handle<UiShaderExposer> icnBackerInlayExposer;

    WorldMapUi* map = nullptr;
    int activeBadges = 0;
    bool isCurrentPlayerLocation = false;
    bool isLocked = false;
};

}  // namespace tolvan
