#pragma once

namespace tolvan {

// Registers the buildings' and placeable areas' design records and views, the building
// window and the world text messages.
void RegisterBuildingsTypes();

}  // namespace tolvan
