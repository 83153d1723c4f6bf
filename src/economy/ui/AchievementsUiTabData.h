#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/records/AchievementDesc.h"

namespace tolvan {

// What one tab of the achievements window gets while the window sorts the configuration
// into tabs: its index and the current level of each of its chains.
class AchievementsUiTabData {
public:
    int32_t Index() const { return index; }
    const std::vector<std::shared_ptr<const AchievementDesc>>& Descs() const { return descs; }

    int32_t index = 0;
    std::vector<std::shared_ptr<const AchievementDesc>> descs;
};

}  // namespace tolvan
