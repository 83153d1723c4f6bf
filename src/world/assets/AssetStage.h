#pragma once

#include <cstdint>
#include <string>

namespace tolvan {

// The download stages of the asset bundles.
enum class AssetStage : int32_t {
    None = 0,
    Tutorial = 1,
    All = 2,
};

// "None", "Tutorial", "All"; the number for any other value.
std::string AssetStageName(AssetStage stage);

}  // namespace tolvan
