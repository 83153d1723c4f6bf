#pragma once

#include "world/ObjDesc.h"

namespace tolvan {

// A record of an object that can stand in the world. Its template model and override
// icon join once templates and sprites can be referenced from records.
class SpawnableObjectDesc : public ObjDesc {};

}  // namespace tolvan
