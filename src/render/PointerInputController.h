#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Routes touches to world objects and the ground.
class PointerInputController : public engine::Component {};

}  // namespace tolvan
