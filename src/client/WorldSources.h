#pragma once

namespace tolvan {

// Points localization and the global placeholder values at the world: the visual
// database's languages, the asset manager's stages, the own farmer and the scene shown.
// Runs once the front end exists.
void InstallWorldSources();

}  // namespace tolvan
