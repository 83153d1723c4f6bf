#pragma once

#include <cstdint>
#include <vector>

#include "protocol/TutorialQuestListResponseModule.h"

namespace tolvan {

// The active tutorial quests by desc id, in the server's order.
class Tutorials {
public:
    Tutorials() = default;

    // Posts `TutorialRemoved` with each active desc id in list order, then empties the list.
    void Clear();
    // Rebuilds the list from the desc ids (progress not applied), posting `TutorialRemoved`
    // and `TutorialAdded` for the differences and `TutorialsUpdated` at the end.
    void Update(const protocol::TutorialQuestListResponseModule& response);

    std::vector<int32_t> ActiveTutorialQuests;
};

}  // namespace tolvan
