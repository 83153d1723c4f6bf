#pragma once

// The orderboard building's stand in the world, which its trader figure belongs to. This is
// only the stand's identity so far: the board's slots, check mark and figure come with the
// orderboards' views.

#include "engine/scene/Component.h"

namespace tolvan {

class OrderboardVisualBehaviour : public engine::Component {};

}  // namespace tolvan
