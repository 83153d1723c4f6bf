#pragma once

// Registers the audio components in the type registry under "Engine.<Class>" (once; later
// calls do nothing), so templates can carry them; the type registry calls it with the other
// engine types.

namespace tolvan::engine {

void RegisterAudioTypes();

}  // namespace tolvan::engine
