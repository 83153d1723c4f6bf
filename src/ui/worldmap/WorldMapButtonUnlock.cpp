#include "ui/worldmap/WorldMapButtonUnlock.h"

#include <memory>

#include "core/Game.h"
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

}  // namespace

void CreateWorldMapButtonIfUnlocked() {
    UiManager* ui = Game::UI().Get();
    const SceneView* scene = Game::GameLevel().Get();
    if (ui == nullptr || scene == nullptr || !scene->IsAnyFarm() || !scene->IsMyScene()) return;
    DesignDB* designDb = BaseUi::GetDesignDb();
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
