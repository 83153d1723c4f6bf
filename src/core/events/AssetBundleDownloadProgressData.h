#pragma once

// Payload of TolvanEvent::AssetDownloaderDownloadProgress: how many bundles of the stage
// being loaded have arrived so far.

#include <cstdint>

namespace tolvan {

struct AssetBundleDownloadProgressData {
    std::int32_t LoadedBundleCount = 0;
    std::int32_t TotalBundleCount = 0;
    // Bundles of the stage that failed again and again and wait for their next attempt:
    // what the player is told about while it is above zero.
    std::int32_t FailingBundleCount = 0;

    // Loaded over total, kept within 0..1. A stage with no bundles to fetch counts as
    // complete, so the bar never shows a division by zero.
    float Fraction() const {
        if (TotalBundleCount <= 0) return 1.0f;
        const float fraction = static_cast<float>(LoadedBundleCount) / static_cast<float>(TotalBundleCount);
        return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    }
};

}  // namespace tolvan
