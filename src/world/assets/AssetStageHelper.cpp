/*
 * Converts asset stages to text and raw network numbers to stages.
 */
#include "world/assets/AssetStageHelper.h"

#include <string>

#include "engine/app/Log.h"

namespace tolvan {

// BundledAssetStage::LoadFromResources compares config text with these names, so changing a
// spelling here also changes which config values it accepts.
std::string AssetStageName(AssetStage stage) {
    switch (stage) {
        case AssetStage::None: return "None";
        case AssetStage::Tutorial: return "Tutorial";
        case AssetStage::All: return "All";
    }
    return std::to_string(static_cast<int32_t>(stage));
}

std::optional<AssetStage> AssetStageHelper::FromNetwork(int32_t networkStage) {
    switch (networkStage) {
        case 0: return AssetStage::None;
        case 1: return AssetStage::Tutorial;
        case 2: return AssetStage::All;
        default:
            engine::Debug::LogError("No conversion implemented for: " + std::to_string(networkStage));
            return std::nullopt;
    }
}

}  // namespace tolvan
