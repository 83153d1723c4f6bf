#pragma once

// The part of a quest record the world reads: its conditions, of which an
// "ObjectsInsideArea" one names the area its objects are brought into, and its giver.

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

struct QuestConditionDesc {
    static constexpr const char* ObjectsInsideArea = "ObjectsInsideArea";

    std::string type;
    int32_t areaDescId = 0;
    int32_t targetCount = 0;
};

class QuestDesc : public ObjDesc {
public:
    static void RegisterType();

    std::vector<QuestConditionDesc> conditions;
    // The quest giver; -1 for none.
    int32_t npcDescId = -1;

    // The sum of the conditions' targets.
    int TargetProgress() const;
};

}  // namespace tolvan
