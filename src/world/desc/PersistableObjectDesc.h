#pragma once

#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// The base of the building records.
class PersistableObjectDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
