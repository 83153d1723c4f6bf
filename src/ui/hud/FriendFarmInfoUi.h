#pragma once

// The head-up display's panel about the friend whose farm the player visits. Only a kind here:
// the corner menus sort it, the HUD fades it, and the feature that owns its window gives it
// its behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class FriendFarmInfoUi : public BaseUi {};

}  // namespace tolvan
