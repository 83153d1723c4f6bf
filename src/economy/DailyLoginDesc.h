#pragma once

#include "world/design/LevelLockedDesc.h"

namespace tolvan {

// The daily login rewards.
class DailyLoginDesc : public LevelLockedDesc {};

}  // namespace tolvan
