#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// The base of client-side area shapes.
class BaseArea : public engine::Component {};

}  // namespace tolvan
