#pragma once

#include "world/SpawnableObjectDesc.h"

namespace tolvan {

// A pet companion.
class CompanionDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
