#pragma once

// The head-up-display buttons and panels of features whose windows live elsewhere or do not
// exist yet, as the type registry knows them.

namespace tolvan {

// Registers every such kind with the type registry (once).
void RegisterHudButtonTypes();

}  // namespace tolvan
