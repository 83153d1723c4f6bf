#pragma once

namespace tolvan {

// Registers every design record class and the plain records inside them with the type
// registry as "Tolvan.<Class>", so bundles can name them (once; later calls do nothing).
void RegisterDesignRecordTypes();

}  // namespace tolvan
