#pragma once

// Registers the navigation components under "Engine.<Class>" with their fields (once; later
// calls do nothing), so templates and scene files can carry them.

namespace tolvan::engine {

void RegisterNavigationTypes();

}  // namespace tolvan::engine
