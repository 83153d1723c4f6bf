#pragma once

// The creatures as the player's screen shows them in words: how many make decisions and how
// many the camera does not see, and the rarer things they do (running from the farmer,
// gathering at a point of interest, reacting to a tap). Roaming and idling change too often
// to be worth a line.

#include <string>

namespace tolvan {

class CreaturePresenter {
public:
    static std::string Summary();
    static void Install();
};

}  // namespace tolvan
