#pragma once

namespace tolvan {

class FeatureRegistry;

// The developers' panels a scene or the visual database may hold: their types only, since
// no code of the client opens them. Listed once in the client's feature table.
void RegisterDebug(FeatureRegistry& registry);

}  // namespace tolvan
