#pragma once

// The slot queue of one production building as the server last sent it, and what follows
// from it and the server clock: whether something runs, whether the first slot is done and
// which goods are ready. The server owns the queue; nothing here predicts.

#include <cstdint>
#include <vector>

#include "core/events/LocalEvent.h"
#include "protocol/ProductionSlotModule.h"

namespace tolvan {

class Production {
public:
    static constexpr int32_t EmptyRecipe = -1;

    // A slot's duration travels in milliseconds but counts in whole seconds.
    static int64_t DurationMillis(const protocol::ProductionSlotModule& slot) {
        return int64_t{slot.duration / 1000} * 1000;
    }
    static int64_t Remaining(const protocol::ProductionSlotModule& slot, int64_t now);
    static bool IsRunning(const protocol::ProductionSlotModule& slot, int64_t now) {
        return Remaining(slot, now) > 0 && slot.startTime < now;
    }
    static bool IsReady(const protocol::ProductionSlotModule& slot, int64_t now) {
        return slot.recipeDescId != EmptyRecipe && Remaining(slot, now) == 0;
    }
    // Done share of the slot, 0..1; a slot shorter than a second is done once it started.
    static float Progress(const protocol::ProductionSlotModule& slot, int64_t now);

    std::vector<protocol::ProductionSlotModule> ProductionQueue() const { return productionQueue; }
    const std::vector<protocol::ProductionSlotModule>& Queue() const { return productionQueue; }
    // None when the queue is empty.
    const protocol::ProductionSlotModule* FirstSlot() const {
        return productionQueue.empty() ? nullptr : &productionQueue.front();
    }

    void SetProductionData(std::vector<protocol::ProductionSlotModule> slots);
    // The first slot only: it holds a recipe and its time is up. False for no slots.
    bool AnyProductionFinished() const;
    bool AnyProductionActive() const;
    bool AnySlotEmpty() const;
    int GetUnlockedSlotCount() const { return static_cast<int>(productionQueue.size()); }
    int GetReadyProductCount() const;
    // The result item of every ready slot in queue order, repeats kept; a recipe the design
    // data lacks is logged and left out.
    std::vector<int32_t> GetReadyResultDescIds() const;

    // The change detector, once a frame: posts the running state and the ready goods when
    // they differ from the last check.
    void Update();

    LocalEvent<> OnProductionChanged;
    LocalEvent<bool> OnProductionStateChanged;
    LocalEvent<const std::vector<int32_t>&> OnReadyProductionsChanged;

private:
    bool AnyProductionActive(int64_t now) const;
    int GetReadyProductCount(int64_t now) const;

    std::vector<protocol::ProductionSlotModule> productionQueue;
    bool hasQueue = false;
    bool lastActiveState = false;
    int lastReadyProductCount = 0;
};

}  // namespace tolvan
