#pragma once

// The asset manager's stage bookkeeping: which download stage the server requires and
// which stages have finished loading. The downloads themselves join with the bundle
// loader.

#include "world/AssetStage.h"

namespace tolvan {

class AssetManager {
public:
    // The one asset manager, created on first use.
    static AssetManager& Instance();

    // Stores the stage as the required one and posts `AssetManagerRequiredStageSet`.
    void SetRequiredStage(AssetStage stage);
    AssetStage RequiredStage() const { return requiredStage; }

    // True when the highest stage loaded so far is at least `stage`.
    bool IsStageLoaded(AssetStage stage) const;
    bool IsRequiredStageLoaded() const { return IsStageLoaded(requiredStage); }

    // A stage has finished loading: remembered and posted as `AssetManagerStageLoaded`.
    void OnStageLoaded(AssetStage stage);

private:
    AssetStage requiredStage = AssetStage::None;
    AssetStage highestLoadedStage = AssetStage::None;
    bool anyStageLoaded = false;
};

}  // namespace tolvan
