#pragma once

namespace tolvan {

// Registers the companions' design record, views and AI components.
void RegisterNpcTypes();
// The message handlers of the companion views.
void RegisterNpcViewHandlers();

}  // namespace tolvan
