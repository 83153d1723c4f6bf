#pragma once

// The quest list on the head-up display. Only a kind here: the corner menus sort it, the HUD
// fades it, and the feature that owns its window gives it its behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class OnScreenQuests : public BaseUi {};

}  // namespace tolvan
