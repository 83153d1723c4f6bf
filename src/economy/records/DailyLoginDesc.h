#pragma once

#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

// The daily login rewards.
class DailyLoginDesc : public LevelLockedDesc {};

}  // namespace tolvan
