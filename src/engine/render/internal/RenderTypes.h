#pragma once

// Registers the cameras' and renderers' types in the type registry under "Engine.<Class>"
// (once; later calls do nothing), so templates and scene files can carry them. The registry
// calls it with the engine's own types.

namespace tolvan::engine {

void RegisterRenderTypes();

}  // namespace tolvan::engine
