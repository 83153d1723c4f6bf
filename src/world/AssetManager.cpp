#include "world/AssetManager.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/Log.h"

namespace tolvan {

AssetManager& AssetManager::Instance() {
    static AssetManager instance;
    return instance;
}

void AssetManager::SetRequiredStage(AssetStage stage) {
    requiredStage = stage;
    Game::EventBus().Post(TolvanEvent::AssetManagerRequiredStageSet, stage);
}

bool AssetManager::IsStageLoaded(AssetStage stage) const {
    if (stage == AssetStage::None) return true;
    return anyStageLoaded && static_cast<int32_t>(highestLoadedStage) >= static_cast<int32_t>(stage);
}

void AssetManager::OnStageLoaded(AssetStage stage) {
    if (!anyStageLoaded || static_cast<int32_t>(stage) > static_cast<int32_t>(highestLoadedStage)) {
        highestLoadedStage = stage;
    }
    anyStageLoaded = true;
    engine::Debug::Log("Posting AssetManagerStageLoaded: " + AssetStageName(stage));
    Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, stage);
}

}  // namespace tolvan
