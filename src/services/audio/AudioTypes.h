#pragma once

namespace tolvan {

// Registers the sound assets, the sound tables and the sound components with the type
// registry (once; later calls do nothing).
void RegisterAudioAssetTypes();

}  // namespace tolvan
