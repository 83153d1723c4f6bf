#pragma once

#include <cstdint>

namespace tolvan {

// The client's copy of one order slot as the server last sent it.
class OrderboardBuildingSlotEntry {
public:
    OrderboardBuildingSlotEntry() = default;
    OrderboardBuildingSlotEntry(int32_t questDescId, int64_t cooldownEndTimestamp, bool finished, bool canDecline)
        : QuestDescId(questDescId), CooldownEndTimestamp(cooldownEndTimestamp), Finished(finished), CanDecline(canDecline) {}

    int32_t QuestDescId = 0;
    int64_t CooldownEndTimestamp = 0;  // server ms
    bool Finished = false;
    bool CanDecline = false;
};

}  // namespace tolvan
