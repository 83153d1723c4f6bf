#pragma once

namespace tolvan {

// Registers the building records of every kind, the building views, the placeable areas,
// the building window and the world text messages.
void RegisterBuildingsTypes();

// Registers the message handlers of the building view classes that take object messages.
void RegisterBuildingsViewHandlers();

}  // namespace tolvan
