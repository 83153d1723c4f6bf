#pragma once

// The information panel of a world-map location: its name, its level requirement, whether
// it is locked, and the travel buttons that take the player there (or say that the player
// is there already).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/worldmap/WorldMapUiEntry.h"

namespace tolvan {

class SceneGroupDesc;

class WorldMapLevelInfoPanel : public BaseWindow {
public:
    static void RegisterType();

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

    // Fills the panel for the scene group and moves it under `parent`.
    void Setup(std::int32_t sceneGroupDescId, std::optional<WorldMapQuestState> quest, engine::Transform* parent,
               std::function<void()> onCloseButton, bool canTravel);
    std::shared_ptr<SceneGroupDesc> SceneGroup() const { return sceneGroup; }

private:
    void SetupTravelButton(TolvanButton* button, std::int32_t sceneGroupDescId, bool youAreHere);
    void SetSceneGroupDesc(std::int32_t sceneGroupDescId);

    std::shared_ptr<SceneGroupDesc> sceneGroup;
    std::function<void()> onClose;
};

}  // namespace tolvan
