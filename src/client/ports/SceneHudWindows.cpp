/*
 * Passes each step of building a scene's head-up display to the matching free function and keeps
 * no state.
 */
#include "client/ports/SceneHudWindows.h"

#include "ui/hud/SceneHud.h"

namespace tolvan {

void SceneHudWindows::Create(const SceneView& scene) { CreateSceneHud(scene); }

void SceneHudWindows::CreateAfterSync(const SceneView& scene) { CreateSceneHudAfterSync(scene); }

void SceneHudWindows::SortMenus() { SortSceneHudMenus(); }

}  // namespace tolvan
