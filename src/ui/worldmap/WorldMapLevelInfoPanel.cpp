#include "ui/worldmap/WorldMapLevelInfoPanel.h"

#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetButtonText(TolvanButton* button, const std::string& text) {
    if (engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

}  // namespace

void WorldMapLevelInfoPanel::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<WorldMapLevelInfoPanel>("Tolvan.WorldMapLevelInfoPanel")
            .Base<BaseWindow>()
            .Field("headerText", &WorldMapLevelInfoPanel::headerText)
            .Field("levelText", &WorldMapLevelInfoPanel::levelText)
            .Field("playerAreaDescriptionText", &WorldMapLevelInfoPanel::playerAreaDescriptionText)
            .Field("inviteFriendButton", &WorldMapLevelInfoPanel::inviteFriendButton)
            .Field("travelButtonPlayerArea", &WorldMapLevelInfoPanel::travelButtonPlayerArea)
            .Field("travelButtonAdventureZone", &WorldMapLevelInfoPanel::travelButtonAdventureZone)
            .Field("closeButton", &WorldMapLevelInfoPanel::closeButton)
            .Field("lockedAdventureZone", &WorldMapLevelInfoPanel::lockedAdventureZone)
            .Field("unlockedAdventureZone", &WorldMapLevelInfoPanel::unlockedAdventureZone)
            .Field("unlockedPlayerArea", &WorldMapLevelInfoPanel::unlockedPlayerArea);
        return true;
    }();
    (void)registered;
}

void WorldMapLevelInfoPanel::Setup(std::int32_t sceneGroupDescId, std::optional<WorldMapQuestState> quest,
                                   engine::Transform* parent, std::function<void()> onCloseButton, bool canTravel) {
    // The travel permission only concerns expedition groups, which this panel does not offer.
    (void)canTravel;
    if (parent != nullptr) transform()->SetParent(parent, false);
    const SceneView* scene = Game::GameLevel().Get();
    const bool youAreHere = scene != nullptr && scene->SceneGroupId() == sceneGroupDescId;
    SetupTravelButton(travelButtonAdventureZone.Get(), sceneGroupDescId, youAreHere);
    SetupTravelButton(travelButtonPlayerArea.Get(), sceneGroupDescId, youAreHere);
    onClose = std::move(onCloseButton);
    if (TolvanButton* close = closeButton.Get()) {
        close->RemoveAllListeners();
        close->AddListener(Delegate<>([self = engine::Handle<WorldMapLevelInfoPanel>(this)] {
            if (self && self->onClose) self->onClose();
        }));
    }
    SetSceneGroupDesc(sceneGroupDescId);
    if (inviteFriendButton) inviteFriendButton->gameObject()->SetActive(false);
    if (sceneGroup == nullptr) return;
    if (levelText) {
        levelText->SetText(
            LocalizableString("travel_screen.level", "unlocklevel", sceneGroup->levelRequirement, false).ToString());
    }
    const bool locked = Game::PlayerExp().Level() < sceneGroup->levelRequirement;
    const bool adventureZone = !sceneGroup->itemPreviews.empty() || quest.has_value();
    SetActive(lockedAdventureZone, locked);
    SetActive(unlockedAdventureZone, !locked && adventureZone);
    SetActive(unlockedPlayerArea, !locked && !adventureZone);
    if (!locked && !adventureZone && playerAreaDescriptionText)
        playerAreaDescriptionText->SetText(Loca::GetExternal(sceneGroup->LocaDescription()));
}

void WorldMapLevelInfoPanel::SetupTravelButton(TolvanButton* button, std::int32_t sceneGroupDescId, bool youAreHere) {
    if (button == nullptr) return;
    button->RemoveAllListeners();
    SetButtonText(button, Loca::GetExternal(youAreHere ? "travel_screen.youarehere" : "travel_screen.travel"));
    button->SetInteractable(!youAreHere);
    if (youAreHere) return;
    button->AddListener(Delegate<>([sceneGroupDescId] {
        if (UiManager* ui = Game::UI().Get()) {
            if (WorldMapUi* map = ui->FindCachedUiElement<WorldMapUi>()) map->Close();
        }
        Game::TravelTo(sceneGroupDescId);
    }));
}

void WorldMapLevelInfoPanel::SetSceneGroupDesc(std::int32_t sceneGroupDescId) {
    DesignDB* designDb = GetDesignDb();
    sceneGroup = designDb != nullptr ? designDb->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    if (sceneGroup == nullptr) {
        engine::Debug::LogError("Trying to show level info panel for sceneGroupDescId " +
                                std::to_string(sceneGroupDescId) + ", but no desc found.");
        return;
    }
    if (headerText) headerText->SetText(Loca::GetExternal(sceneGroup->locaName));
}

}  // namespace tolvan
