#pragma once

// The harvest state of one harvestable object or plot: its energy per interaction, how long
// one lasts, how far the running one is and how many are left.

#include <cstdint>
#include <functional>

namespace tolvan {

struct InteractionStats {
    InteractionStats() = default;
    InteractionStats(int32_t maxEnergy, int32_t harvestDuration, std::function<void()> harvestingDoneFallback)
        : MaxEnergy(maxEnergy),
          HarvestDuration(harvestDuration),
          HarvestingDoneFallback(std::move(harvestingDoneFallback)),
          Progress(maxEnergy == 0 ? 0.0f : 1.0f),
          Energy(static_cast<float>(maxEnergy)) {}

    // -1 interactions left means unlimited.
    bool IsInteractive() const { return RemainingInteractions > 0 || RemainingInteractions == -1; }
    float EnergyRatio() const { return MaxEnergy == 0 ? 0.0f : Energy / static_cast<float>(MaxEnergy); }

    int32_t MaxEnergy = 0;
    // Milliseconds one interaction lasts.
    int32_t HarvestDuration = 0;
    // Run when the object is used up and has no animation director to show it.
    std::function<void()> HarvestingDoneFallback;
    // While a procedure runs: remaining time over duration, 1 down to 0.
    float Progress = 0.0f;
    // Energy still needed to finish the current interaction.
    float Energy = 0.0f;
    int32_t RemainingInteractions = 0;
};

}  // namespace tolvan
