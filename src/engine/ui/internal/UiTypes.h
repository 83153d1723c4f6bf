#pragma once

// Registers the UI toolkit's, the animator's and the event system's types in the type
// registry under "Engine.<Class>" (once; later calls do nothing), so templates can name them.
// RectTransform's translation unit calls it during start-up; FrameHooks::Install calls it too.

#include <nlohmann/json.hpp>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace tolvan::engine {

void RegisterUiTypes();

}  // namespace tolvan::engine
