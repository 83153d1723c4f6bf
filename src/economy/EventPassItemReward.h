#pragma once

#include "world/desc/DescAmount.h"

namespace tolvan {

// One reward of an event's level track, and whether it comes from the pass column: the unit
// of every reward list the event model hands its windows.
struct EventPassItemReward {
    DescAmount Reward;
    bool IsPremium = false;
};

}  // namespace tolvan
