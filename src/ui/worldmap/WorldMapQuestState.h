#pragma once

// What the world map shows of a scene group's daily map quest: whether it is done, the
// objective and progress of its first condition, and its rewards.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

struct WorldMapQuestState {
    bool allConditionsMet = false;
    int32_t questDescId = 0;
    std::string objectiveText;
    // The first condition's counter against its target, "3/5".
    std::string progressText;
    std::vector<DescAmount> rewards;

    // The quest of the scene group's first map-quest slot that holds one; none without a
    // quest, and none (logged) when the design data lacks the quest's record.
    static std::optional<WorldMapQuestState> ForSceneGroup(int32_t sceneGroupDescId);
};

}  // namespace tolvan
