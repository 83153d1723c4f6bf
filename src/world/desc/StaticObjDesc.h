#pragma once

#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// The base of records of scene objects that do not move (harvestables, diggables, gift
// objects, quest objects, resource drops).
class StaticObjDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
