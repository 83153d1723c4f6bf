#pragma once

namespace tolvan {

// Registers world's object views and the components of its scenes (areas, travel posts,
// rooms, the level controller) with the engine's type registry, so that records and
// templates can name them.
void RegisterWorldViewTypes();

// Registers the message handlers of world's view classes in the object-view handler table.
void RegisterWorldViewHandlers();

}  // namespace tolvan
