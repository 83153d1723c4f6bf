#pragma once

namespace tolvan {

// Registers the farm buffs' design record, the production and crafting buildings' records
// and views.
void RegisterProductionTypes();
// Binds the production and crafting building views' message handlers.
void RegisterProductionViewHandlers();

}  // namespace tolvan
