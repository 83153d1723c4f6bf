#include "ui/worldmap/WorldMapButtonUnlock.h"

#include <memory>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

constexpr int FirstForestSceneGroupId = 210006;

// Whether the button listens for finished download stages, waiting for the zones' bundle.
bool& WaitingForZones() {
    static bool waiting = false;
    return waiting;
}

void WaitForZones(bool wait) {
    if (WaitingForZones() == wait) return;
    WaitingForZones() = wait;
    Game::EventBus().SetListening<TolvanEvent::AssetManagerStageLoaded>(wait, &CreateWorldMapButtonIfUnlocked);
}

}  // namespace

void CreateWorldMapButtonIfUnlocked() {
    WaitForZones(false);
    UiManager* ui = Game::UI().Get();
    const SceneView* scene = Game::GameLevel().Get();
    if (ui == nullptr || scene == nullptr || !scene->IsAnyFarm() || !scene->IsMyScene()) return;
    DesignDB* designDb = BaseUi::GetDesignDb();
    // The zones' records come with a later download than the farm: until their bundle is
    // here the button waits for each finished stage instead of asking for a bundle that is
    // not there.
    if (designDb != nullptr && designDb->IsWaitingForBundle(FirstForestSceneGroupId)) {
        WaitForZones(true);
        return;
    }
    const std::shared_ptr<SceneGroupDesc> forest =
        designDb != nullptr ? designDb->GetById<SceneGroupDesc>(FirstForestSceneGroupId) : nullptr;
    if (forest == nullptr) {
        engine::Debug::LogErrorFormat("WorldMapButtonUi: there is no scene group {}; the world map stays closed",
                                      FirstForestSceneGroupId);
        return;
    }
    if (Game::PlayerExp().Level() < forest->levelRequirement) return;
    UiCatalogue& catalogue = ui->Catalogue();
    // The scene's sync, on which the button counts, came before the button.
    if (WorldMapButtonUi* button = catalogue.WorldMapButtonUi.Instance().Get()) button->UpdateNotificationBadge();
    UiCatalogue::SortMenuContainer(catalogue.MenuLowerLeft, 0);
}

}  // namespace tolvan
