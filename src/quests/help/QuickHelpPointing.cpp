// Quick help's pointing: arrows at scene objects and UI elements, the world map for another
// scene, and the windows it opens.

#include "quests/QuickHelp.h"

#include <memory>
#include <string>

#include "buildings/records/BuildingDesc.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "render/CameraBehaviourManager.h"
#include "social/ui/FriendlistUi.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

SceneView* CurrentScene() { return Game::GameLevel().Get(); }

// 0 stands for "no scene loaded".
int32_t CurrentSceneGroupId() {
    const SceneView* scene = CurrentScene();
    return scene != nullptr ? scene->SceneGroupId() : 0;
}

UiCatalogue* Catalogue() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? &ui->Catalogue() : nullptr;
}

}  // namespace

// Arrow and camera are independent: if no arrow could be created, the camera still moves to the
// target.
void QuickHelp::ShowArrowAndFocusCamera(engine::GameObject& target) {
    if (TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top))
        arrow->SetWorldPosition(target, false, true);
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) {
        camera->ResetZoomlevel();
        camera->FocusOnPosition(target.transform()->position());
    }
}

void QuickHelp::ShowArrowOnUi(const std::string& uiIdentifier, ArrowDirections direction) {
    // The element may not exist yet (a window still opening): the registry runs the action
    // when it registers.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        uiIdentifier, [direction](engine::GameObject& element) {
            // The direction is captured by value because this may run after ShowArrowOnUi has
            // returned.
            if (TutorialArrowUi* arrow = TutorialArrowUi::Create(direction))
                arrow->SetScreenRelativePosition(element, direction, true);
        });
}

// True means the request has been dealt with and the caller should stop, which includes the logged
// error for an invalid group. False means the player is already in the wanted group, so the caller
// goes on to look in the current scene.
bool QuickHelp::PointToOtherScene(int32_t sceneGroupDescId) {
    if (sceneGroupDescId == CurrentSceneGroupId()) return false;
    // A place without a scene group would leave an arrow waiting for a map location that
    // never registers.
    if (sceneGroupDescId <= 0) {
        engine::Debug::LogError("[QuickHelp] Could not find sceneGroup for descId '" + std::to_string(sceneGroupDescId) +
                                "'");
        return true;
    }
    DesignDB* designDb = BaseUi::GetDesignDb();
    const auto group = designDb != nullptr ? designDb->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    // An expedition is reached through a building, so help leads there instead of to the map.
    // ShowWhereToGetBuilding calls back into this method with that building's group, which
    // therefore must not be another expedition, or the two would call each other without end.
    if (group != nullptr && group->isExpedition) {
        ShowWhereToGetBuilding(ExpeditionBuildingDescId, true, true);
        return true;
    }
    if (UiCatalogue* catalogue = Catalogue()) {
        if (WorldMapUi* map = catalogue->WorldMapUi.Instance().Get()) map->Open();
    }
    // Group 12 gives the identifier "WorldMap.Location.12". The id must match the one the map
    // location registers under, or the arrow never appears.
    ShowArrowOnUi("WorldMap.Location." + std::to_string(sceneGroupDescId), ArrowDirections::Right);
    return true;
}

void QuickHelp::OpenBuildingMenu(const BuildingDesc& buildingDesc) {
    const SceneView* scene = CurrentScene();
    // Whether a building can be offered depends on the scene the player is in: a group without a
    // build menu ends the request silently.
    if (scene == nullptr || scene->SceneGroupDesc_ == nullptr || scene->SceneGroupDesc_->buildMenuDescId <= 0) return;
    DesignDB* designDb = BaseUi::GetDesignDb();
    // Only the id of the argument is used; the look-up provides the shared pointer that is passed
    // to the menu.
    auto building = designDb != nullptr ? designDb->GetById<BuildingDesc>(buildingDesc.id) : nullptr;
    if (building == nullptr) return;
    if (UiCatalogue* catalogue = Catalogue()) {
        if (BuildingMenuUi* menu = catalogue->BuildingMenuUi.Instance()) menu->OpenWithBuilding(building);
    }
    ShowArrowOnUi("BuildMenu.Building." + std::to_string(buildingDesc.id), ArrowDirections::Right);
}

void QuickHelp::OpenFriendlist() {
    if (UiCatalogue* catalogue = Catalogue()) {
        if (FriendlistUi* friends = catalogue->FriendlistUi.Instance()) friends->Open();
    }
}

// Accepts null and views without a game object and does nothing for them, so callers can pass a
// look-up's result directly.
void QuickHelp::ArrowAtView(ObjView* view) {
    if (view != nullptr && view->gameObject() != nullptr) ShowArrowAndFocusCamera(*view->gameObject());
}

}  // namespace tolvan
