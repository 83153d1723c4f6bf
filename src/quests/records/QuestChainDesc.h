#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// Quests told in a fixed order, such as the journal's chapters. The server decides who gets
// a chain; the client reads only its quests.
class QuestChainDesc : public ObjDesc {
public:
    int32_t prerequisiteQuest = 0;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    bool isTutorial = false;
    std::vector<int32_t> quests;
};

}  // namespace tolvan
