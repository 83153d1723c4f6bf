#pragma once

#include "world/design/PersistableObjectDesc.h"

namespace tolvan {

// A placeable building.
class BuildingDesc : public PersistableObjectDesc {};

}  // namespace tolvan
