#pragma once

#include "world/LevelLockedDesc.h"

namespace tolvan {

// The daily login rewards.
class DailyLoginDesc : public LevelLockedDesc {};

}  // namespace tolvan
