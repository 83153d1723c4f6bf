#pragma once

namespace tolvan {

class FeatureRegistry;

// The harvesting part of the production feature: its records, views, directors and the
// hooks that connect the interaction procedure with the user interface and the economy.
void RegisterHarvesting(FeatureRegistry& registry);

}  // namespace tolvan
