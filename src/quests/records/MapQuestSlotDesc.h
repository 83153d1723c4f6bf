#pragma once

#include "world/desc/ObjDesc.h"

namespace tolvan {

// A slot of the world map's quests.
class MapQuestSlotDesc : public ObjDesc {};

}  // namespace tolvan
