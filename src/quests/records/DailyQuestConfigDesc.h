#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The daily quests' configuration (one record, the well-known daily-quests id): the level
// from which the daily quests are offered and the chest for completing a whole day. The
// server draws each day's quests for the slots; the client only carries them.
class DailyQuestConfigDesc : public ObjDesc {
public:
    int32_t unlockLevel = 0;
    std::vector<int32_t> slots;
    int32_t completionRewardChestDescId = 0;
};

}  // namespace tolvan
