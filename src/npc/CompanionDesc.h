#pragma once

#include "world/design/SpawnableObjectDesc.h"

namespace tolvan {

// A pet companion.
class CompanionDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
