#pragma once

#include "npc/companions/LocalCompanionAiBehaviour.h"

namespace tolvan {

// The behaviour of the dog companions; the companion AI as it stands.
class LocalDogAiBehaviour : public LocalCompanionAiBehaviour {};

}  // namespace tolvan
