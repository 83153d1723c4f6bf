#pragma once

// A button of the head-up display's sidebar; features derive their sidebar buttons from it.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class SidebarButton : public BaseUi {};

}  // namespace tolvan
