#pragma once

namespace tolvan {

// Binds the window catalogue's holders of the buildings' windows and the placement handler.
void BindBuildingsWindowHolders();

}  // namespace tolvan
