#pragma once

#include <cstdint>

#include "core/events/IAnnouncementData.h"

namespace tolvan {

// Payload of `PlayerLevelUpAnnouncement`: the level just reached. Always queued, also while
// another toast shows.
struct LevelupAnnouncementData : IAnnouncementData {
    LevelupAnnouncementData() = default;
    explicit LevelupAnnouncementData(int32_t newLevel) : NewLevel(newLevel) {}

    bool OnlyShowIfNoOtherAnnouncementShown() const override { return false; }
    const char* TypeName() const override { return "LevelupAnnouncementData"; }

    int32_t NewLevel = 0;
};

}  // namespace tolvan
