#pragma once

#include <cstdint>

#include "core/events/IAnnouncementData.h"

namespace tolvan {

// Payload of `PlayerLevelTooLow`: the player level something needs. Dropped while another
// toast shows, so repeated taps on a locked thing give one toast, not a queue of them.
struct PlayerLevelTooLowAnnouncementData : IAnnouncementData {
    PlayerLevelTooLowAnnouncementData() = default;
    explicit PlayerLevelTooLowAnnouncementData(int32_t playerLevel) : PlayerLevel(playerLevel) {}

    bool OnlyShowIfNoOtherAnnouncementShown() const override { return true; }
    const char* TypeName() const override { return "PlayerLevelTooLowAnnouncementData"; }

    int32_t PlayerLevel = 0;
};

}  // namespace tolvan
