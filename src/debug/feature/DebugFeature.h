#pragma once

namespace tolvan {

class FeatureRegistry;

// The developers' panels, switches, drawing aids and test components a scene or the visual
// database may hold: their types only, since they act only where a scene places them.
// Listed once in the client's feature table.
void RegisterDebug(FeatureRegistry& registry);

}  // namespace tolvan
