/*
 * Keeps track of the required and the highest loaded asset stage, announces both on the event bus
 * and tells the server when the player has the data. SetRequiredStage stores the request and, with
 * immediate loading on, runs OnStageLoaded for the stages still lacking; the first finished stage
 * triggers the server report.
 */
#include "world/AssetManager.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/SceneManager.h"
#include "protocol/PlayerHasAssetDataRequestModule.h"

namespace tolvan {

AssetManager& AssetManager::Instance() {
    static AssetManager instance;
    return instance;
}

void AssetManager::SendPlayerHasAssetData() {
    if (!ModuleSender::SendToServer(protocol::PlayerHasAssetDataRequestModule())) {
        engine::Debug::LogWarning("AssetManager: no connection to report the loaded asset data on");
    }
}

void AssetManager::SetRequiredStage(AssetStage stage) {
    // Compared before the fields are overwritten; requiredStageSet keeps a first request for None
    // from passing as a repeat.
    const bool sameAsBefore = requiredStageSet && stage == requiredStage;
    requiredStage = stage;
    requiredStageSet = true;
    Game::EventBus().Post(TolvanEvent::AssetManagerRequiredStageSet, stage);
    if (sameAsBefore && anyStageLoaded) {
        SendPlayerHasAssetData();
        return;
    }
    // With stage number 1 loaded and 3 required, the loop reports 2 and then 3.
    if (LoadStagesImmediately && !IsStageLoaded(stage)) {
        // Every stage up to the required one, in order, as a download would finish them.
        for (int32_t next = anyStageLoaded ? static_cast<int32_t>(highestLoadedStage) + 1 : 0;
             next <= static_cast<int32_t>(stage); ++next) {
            OnStageLoaded(static_cast<AssetStage>(next));
        }
    }
}

void AssetManager::LoadScene(const std::string& sceneName, bool additive) {
    engine::SceneManager::LoadSceneAsync(sceneName,
                                         additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

bool AssetManager::IsStageLoaded(AssetStage stage) const {
    if (stage == AssetStage::None) return true;
    return anyStageLoaded && static_cast<int32_t>(highestLoadedStage) >= static_cast<int32_t>(stage);
}

void AssetManager::OnStageLoaded(AssetStage stage) {
    // A lower stage arriving late is still posted but can't lower the highest. Both fields are set
    // before the post, so a listener that calls IsStageLoaded sees the new state.
    if (!anyStageLoaded || static_cast<int32_t>(stage) > static_cast<int32_t>(highestLoadedStage)) {
        highestLoadedStage = stage;
    }
    const bool first = !anyStageLoaded;
    anyStageLoaded = true;
    engine::Debug::Log("Posting AssetManagerStageLoaded: " + AssetStageName(stage));
    Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, stage);
    if (first) SendPlayerHasAssetData();
}

}  // namespace tolvan
