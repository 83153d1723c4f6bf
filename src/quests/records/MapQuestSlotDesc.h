#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

enum class MapQuestTypes : int { Location = 0, Friend = 1 };

// A slot of the daily map quests: a location slot belongs to a scene group of the world
// map, a friend slot (scene group -1) holds the quest played together with a friend. The
// server draws the slot's quest from its pools; the client only names them.
class MapQuestSlotDesc : public ObjDesc {
public:
    MapQuestTypes dailyQuestType = MapQuestTypes::Location;
    int32_t dailyQuestPoolLinearDescId = 0;
    int32_t dailyQuestPoolRandomDescId = 0;
    int32_t sceneGroupDescId = -1;
};

}  // namespace tolvan
