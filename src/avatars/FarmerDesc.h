#pragma once

#include "world/SpawnableObjectDesc.h"

namespace tolvan {

// The player character's record; its model carries the character rig.
class FarmerDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
