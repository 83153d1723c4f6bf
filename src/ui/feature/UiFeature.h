#pragma once

namespace tolvan {

class FeatureRegistry;

// Everything this folder adds to the client: its types, its system-message handlers and
// its scene hooks. Listed once in the client's feature table.
void RegisterUi(FeatureRegistry& registry);

}  // namespace tolvan
