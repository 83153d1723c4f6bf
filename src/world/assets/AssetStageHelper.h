#pragma once

#include <cstdint>
#include <optional>

#include "world/assets/AssetStage.h"

namespace tolvan {

class AssetStageHelper {
public:
    // The network stages NONE, TUTORIAL, ALL (0, 1, 2) are the stages of the same value.
    // Any other value has no conversion: it is logged ("No conversion implemented for: "
    // and the value) and yields none, which the caller must not pass on.
    static std::optional<AssetStage> FromNetwork(int32_t networkStage);
};

}  // namespace tolvan
