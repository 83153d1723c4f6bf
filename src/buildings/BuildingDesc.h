#pragma once

#include "world/PersistableObjectDesc.h"

namespace tolvan {

// A placeable building.
class BuildingDesc : public PersistableObjectDesc {};

}  // namespace tolvan
