#pragma once

// Registers the UI toolkit's, the animator's and the event system's types in the type
// registry under "Engine.<Class>" (once; later calls do nothing), so templates can name them.
// RectTransform's translation unit calls it during start-up; FrameHooks::Install calls it too.

#include <nlohmann/json.hpp>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace tolvan::engine {

void RegisterUiTypes();

// A sprite reference in a template: its name, or {"name", "size", "pivot", "border",
// "pixelsPerUnit"}; null for none.
SpriteRef ReadSpriteReference(const nlohmann::json& j, ReadContext& context);

}  // namespace tolvan::engine
