#pragma once

#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// A pet companion.
class CompanionDesc : public SpawnableObjectDesc {};

}  // namespace tolvan
