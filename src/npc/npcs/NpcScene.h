#pragma once

// What the NPCs ask of the scene shown now; false without one.

#include "core/Game.h"
#include "world/views/SceneView.h"

namespace tolvan {

class NpcScene {
public:
    static bool IsAnyFarm() { return Is(&SceneView::IsAnyFarm); }
    static bool IsMyScene() { return Is(&SceneView::IsMyScene); }
    static bool IsAdventure() { return Is(&SceneView::IsAdventure); }

private:
    static bool Is(bool (SceneView::*question)() const) {
        const SceneView* scene = Game::GameLevel().Get();
        return scene != nullptr && (scene->*question)();
    }
};

}  // namespace tolvan
