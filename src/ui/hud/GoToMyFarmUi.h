#pragma once

// The head-up display's button that takes the player home to the farm. Only a kind here: the
// corner menus sort it, the HUD fades it, and the feature that owns its window gives it its
// behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class GoToMyFarmUi : public BaseUi {};

}  // namespace tolvan
