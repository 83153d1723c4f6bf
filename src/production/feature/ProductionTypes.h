#pragma once

namespace tolvan {

// Registers the farm buffs' design record.
void RegisterProductionTypes();

}  // namespace tolvan
