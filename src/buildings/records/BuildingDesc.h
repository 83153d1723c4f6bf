#pragma once

#include "world/desc/PersistableObjectDesc.h"

namespace tolvan {

// A placeable building.
class BuildingDesc : public PersistableObjectDesc {};

}  // namespace tolvan
