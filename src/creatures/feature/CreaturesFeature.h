#pragma once

namespace tolvan {

class FeatureRegistry;

// Everything the local AI of creatures adds to the client: its component types.
void RegisterCreatures(FeatureRegistry& registry);

}  // namespace tolvan
