#pragma once

// A quest list's entry as the server sends it: a quest desc id and its objectives' progress.

#include <cstdint>
#include <vector>

#include "protocol/QuestModule.h"

namespace tolvan::testing {

inline protocol::QuestModule QuestEntry(int32_t descId, std::vector<int32_t> progress) {
    protocol::QuestModule entry;
    entry.descId = descId;
    entry.conditionProgress = protocol::List<int32_t>(progress);
    return entry;
}

}  // namespace tolvan::testing
