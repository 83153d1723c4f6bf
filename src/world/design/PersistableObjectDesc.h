#pragma once

#include "world/design/SpawnableObjectDesc.h"

namespace tolvan {

// The base of the building records.
class PersistableObjectDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
