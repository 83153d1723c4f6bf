#pragma once

// Marks the border of a farm expansion in its model: it shows what a locked expansion would
// add while the expansion explains why it is locked.

#include "engine/scene/Component.h"

namespace tolvan {

class FarmExpansionBorder : public engine::Component {};

}  // namespace tolvan
