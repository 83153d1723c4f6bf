#pragma once

// Registers the collider types in the type registry under "Engine.<Class>" (once; later calls
// do nothing), so templates and scene files can carry colliders. The registry calls it with
// the engine's own types.

namespace tolvan::engine {

void RegisterPhysicsTypes();

}  // namespace tolvan::engine
