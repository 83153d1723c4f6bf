#pragma once

#include "world/ObjDesc.h"

namespace tolvan {

// A slot of the world map's quests.
class MapQuestSlotDesc : public ObjDesc {};

}  // namespace tolvan
