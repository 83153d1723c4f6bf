#pragma once

// Marks the signpost of a farm expansion in its model: it shows once no expansion the
// expansion depends on is still locked.

#include "engine/scene/Component.h"

namespace tolvan {

class FarmExpansionSignpost : public engine::Component {};

}  // namespace tolvan
