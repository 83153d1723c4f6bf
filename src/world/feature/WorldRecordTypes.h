#pragma once

namespace tolvan {

// Registers world's own design record classes (the record bases every feature's records
// derive from, the plain records inside them, spawn and index data, places) with the type
// registry as "Tolvan.<Class>", so bundles can name them (once; later calls do nothing).
void RegisterWorldRecordTypes();

}  // namespace tolvan
