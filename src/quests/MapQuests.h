#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/MapQuestEntryModule.h"

namespace tolvan {

// The map quests by slot desc id.
class MapQuests {
public:
    MapQuests() = default;

    // Replaces the map quests by slot (a slot sent twice keeps the first).
    void SetQuests(const std::vector<protocol::MapQuestEntryModule>& entries);
    // Sets one condition's progress of the slot's quest and posts `OnQuestProgressUpdated`
    // with the slot desc id; an unknown slot or task index is logged and changes nothing.
    void UpdateQuestProgress(int32_t slotDescId, int32_t taskIndex, int32_t counter, int64_t sourcePlayerId);

    std::map<int32_t, protocol::MapQuestEntryModule> QuestsBySlot;
};

}  // namespace tolvan
