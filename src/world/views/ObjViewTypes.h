#pragma once

namespace tolvan {

// Registers the object views, their records and their components with the engine's type
// registry, so that records and templates can name them. Runs once; calling it again is
// harmless.
void RegisterObjectViewTypes();

}  // namespace tolvan
