#pragma once

namespace tolvan {

// Registers the scene's camera set-up, its input and mood, and the animation event proxy.
void RegisterRenderComponentTypes();

}  // namespace tolvan
