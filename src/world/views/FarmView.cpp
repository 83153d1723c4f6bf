#include "world/views/FarmView.h"

#include "core/Account.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "protocol/FarmSpawnModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SpawnableDynamicFenceDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void FarmView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    const auto* spawn = protocol::moduleCast<protocol::FarmSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("FarmView {}: spawned by a {}, not a FarmSpawnModule; it has no owner", ObjectId,
                                      state.getClassInfo().name);
    } else {
        OwnerId = spawn->ownerId;
    }
    SceneView::OnSpawn(state);
    if (const auto* scene = protocol::moduleCast<protocol::SceneSpawnModule>(&state)) {
        SpawnActiveEventPrefabs(scene->eventDescIds);
    }
}

const LevelScreen* FarmView::ScreenSetup() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    return IsAnyHouse() ? &frontEnd->VisualDB().HomeInteriorScreen : &frontEnd->VisualDB().FarmScreen;
}

bool FarmView::IsMyScene() const { return OwnerId == Game::Account().MyPlayerId; }

void FarmView::OnSceneSyncCompleted() {
    SceneView::OnSceneSyncCompleted();
    SpawnableDynamicFenceDesc::UpdateDynamicFences();
}

}  // namespace tolvan
