/*
 * Passes a received chest on to whichever screen function has been installed.
 */
#include "economy/RewardChestData.h"

#include <string>

#include "engine/app/Log.h"

namespace tolvan {

void RewardChestData::Enqueue(const RewardChestData& data) {
    if (!EnqueueScreen()) {
        engine::Debug::LogError("RewardChestData: there is no chest screen to show chest " +
                                std::to_string(data.ChestDescId));
        return;
    }
    EnqueueScreen()(data);
}

std::function<void(const RewardChestData&)>& RewardChestData::EnqueueScreen() {
    // Built on the first call, so a feature can install its function during static initialization
    // in any order.
    static std::function<void(const RewardChestData&)> enqueue;
    return enqueue;
}

}  // namespace tolvan
