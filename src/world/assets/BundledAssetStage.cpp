/*
 * Reads the packaged stage from JSON, accepting either a stage's name or its number.
 */
#include "world/assets/BundledAssetStage.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan {

std::optional<BundledAssetStage> BundledAssetStage::LoadFromResources() {
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(ResourcePath);
    if (!json) return std::nullopt;
    const auto fail = [] {
        engine::Debug::LogError(std::string(ResourcePath) +
                                ": \"BundledStage\" must be None, Tutorial or All (or 0 to 2)");
        return std::nullopt;
    };
    // On a non-object, find returns end(), which would pass as a missing key below and give stage
    // None instead of an error.
    if (!json->is_object()) return fail();
    auto it = json->find("BundledStage");
    BundledAssetStage result;
    // A missing key is valid: the default None stands and nothing is logged.
    if (it == json->end()) return result;
    // "Tutorial" and 1 both give Tutorial, while "tutorial", 1.0 and 3 match nothing and fail.
    // Comparing as long long keeps a large number from being cut down to a valid stage.
    for (AssetStage stage : {AssetStage::None, AssetStage::Tutorial, AssetStage::All}) {
        if ((it->is_string() && it->get<std::string>() == AssetStageName(stage)) ||
            (it->is_number_integer() && it->get<long long>() == static_cast<long long>(stage))) {
            result.BundledStage = stage;
            return result;
        }
    }
    return fail();
}

}  // namespace tolvan
