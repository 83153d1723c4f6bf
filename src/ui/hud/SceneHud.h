#pragma once
namespace tolvan {
class SceneView;
// Creates, through the window manager's holders, the head-up-display elements the scene's kind shows.
void CreateSceneHud(const SceneView& scene);
// After the scene sync: the elements that depend on the synced player state (the world-map button).
void CreateSceneHudAfterSync(const SceneView& scene);
// One frame after the spawn: sorts the containers of the corner menus that exist.
void SortSceneHudMenus();
}  // namespace tolvan
