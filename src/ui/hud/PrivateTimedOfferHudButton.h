#pragma once

// The head-up display's button of a private timed offer. Only a kind here: the corner menus
// sort it, the HUD fades it, and the feature that owns its window gives it its behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class PrivateTimedOfferHudButton : public BaseUi {};

}  // namespace tolvan
