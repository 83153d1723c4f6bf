#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// Quests told in a fixed order, such as the journal's chapters.
class QuestChainDesc : public ObjDesc {
public:
    std::vector<int32_t> quests;
};

}  // namespace tolvan
