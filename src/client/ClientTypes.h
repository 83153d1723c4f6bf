#pragma once

namespace tolvan {

// Registers every component type of the client with the engine's type registry, so that
// templates and scenes can name them. Runs once, before the first scene is built; calling
// it again is harmless.
void RegisterClientTypes();

}  // namespace tolvan
