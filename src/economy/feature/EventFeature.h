#pragma once

namespace tolvan {

class FeatureRegistry;

// The timed events' windows, the private offers' window and the hooks that lead to them.
void RegisterEventFeature(FeatureRegistry& registry);

}  // namespace tolvan
