#pragma once

namespace tolvan {

// Registers world's records of items, production, scenes and the social and player
// configuration with the type registry (once; later calls do nothing).
void RegisterWorldConfigRecordTypes();

}  // namespace tolvan
