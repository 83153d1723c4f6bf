#pragma once

namespace tolvan {

// Points localization at the world: the visual database's languages and the asset
// manager's stages. Runs once the front end exists.
void InstallWorldSources();

}  // namespace tolvan
