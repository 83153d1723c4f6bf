#pragma once

#include "engine/Component.h"

namespace tolvan {

// Routes touches to world objects and the ground.
class PointerInputController : public engine::Component {};

}  // namespace tolvan
