#pragma once

#include "world/SpawnableObjectDesc.h"

namespace tolvan {

// The base of the building records.
class PersistableObjectDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
