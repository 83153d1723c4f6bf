#pragma once

// The part of a quest record the world reads: its conditions, of which an
// "ObjectsInsideArea" one names the area its objects are brought into.

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

struct QuestConditionDesc {
    static constexpr const char* ObjectsInsideArea = "ObjectsInsideArea";

    std::string type;
    int32_t areaDescId = 0;
};

class QuestDesc : public ObjDesc {
public:
    static void RegisterType();

    std::vector<QuestConditionDesc> conditions;
};

}  // namespace tolvan
