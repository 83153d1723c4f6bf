#pragma once

// A plain button of the head-up display's corner menus (the room-decoration button is one).
// Only a kind here: the corner menus sort it, the HUD fades it, and the feature that owns its
// window gives it its behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class HudButton : public BaseUi {};

}  // namespace tolvan
