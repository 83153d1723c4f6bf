#pragma once

namespace tolvan {

// Once the player's level reaches the first forest zone's requirement, the own farm's HUD
// gets its world-map button, sorted into the lower-left menu. Elsewhere nothing happens.
void CreateWorldMapButtonIfUnlocked();

}  // namespace tolvan
