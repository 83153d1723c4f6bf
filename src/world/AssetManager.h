#pragma once

// The asset manager's stage bookkeeping: which download stage the server requires and
// which stages have finished loading. The downloads themselves join with the bundle
// loader.

#include <string>

#include "world/AssetStage.h"

namespace tolvan {

class AssetManager {
public:
    // The one asset manager, created on first use.
    static AssetManager& Instance();

    // Stores the stage as the required one, posts `AssetManagerRequiredStageSet`, then
    // loads what the stage needs beyond the one required before. Asked again for the
    // stage already required once the first stage is loaded, it tells the server again
    // that the player has the asset data.
    void SetRequiredStage(AssetStage stage);

    // Where the stages come from. Until bundle downloads join, the app's content holds
    // every stage, so a required stage is loaded as soon as it is asked for; a test can
    // switch that off and report stages itself through OnStageLoaded.
    bool LoadStagesImmediately = true;

    // Loads the named scene through the engine's scene manager (additively by default).
    void LoadScene(const std::string& sceneName, bool additive = true);
    AssetStage RequiredStage() const { return requiredStage; }

    // True when the highest stage loaded so far is at least `stage`.
    bool IsStageLoaded(AssetStage stage) const;
    bool IsRequiredStageLoaded() const { return IsStageLoaded(requiredStage); }

    // A stage has finished loading: remembered and posted as `AssetManagerStageLoaded`;
    // the first one also tells the server that the player has the asset data.
    void OnStageLoaded(AssetStage stage);

private:
    AssetStage requiredStage = AssetStage::None;
    AssetStage highestLoadedStage = AssetStage::None;
    bool anyStageLoaded = false;
    bool requiredStageSet = false;

    static void SendPlayerHasAssetData();
};

}  // namespace tolvan
