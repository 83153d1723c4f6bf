/*
 * Forwards the question to the live scene view and answers false while there is none.
 */
#include "client/ports/CurrentSceneOwnership.h"

#include "core/Game.h"
#include "world/views/SceneView.h"

namespace tolvan {

bool CurrentSceneOwnership::IsMyScene() const {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->IsMyScene();
}

}  // namespace tolvan
