/*
 * Gives the scene HUD calls empty bodies, so they change nothing.
 */
#include "ui/SceneHud.h"

namespace tolvan {

void CreateSceneHud(const SceneView&) {}

void CreateSceneHudAfterSync(const SceneView&) {}

void SortSceneHudMenus() {}

}  // namespace tolvan
