#pragma once

namespace tolvan {

// Registers the actors' and farmers' design records, views and movement, and the
// snapshot set-up of customisation previews.
void RegisterAvatarsTypes();

// Registers the message handlers of the actor and farmer views in the object-view handler
// table.
void RegisterAvatarsViewHandlers();

}  // namespace tolvan
