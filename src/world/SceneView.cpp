/*
 * Publishes the scene's view and its helpers through Game: the view itself on waking, the
 * controllers and the navigation-mesh helper in the spawn step.
 */
#include "world/SceneView.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "net/ServerTime.h"
#include "render/CameraController.h"
#include "render/PointerInputController.h"
#include "world/NavMeshHelper.h"

namespace tolvan {

void SceneView::Awake() {
    Game::GameLevel() = this;
    CreationServerTime = ServerTime::GetCurrentServerTime();
}

bool SceneView::IsMyScene() const {
    // IsFriendsFarm is virtual, so a derived view that answers yes there makes this false even
    // when the group id matches.
    return SceneGroupDesc_ != nullptr && SceneGroupDesc_->id == OwnFarmSceneGroupId && !IsFriendsFarm();
}

// A second run reuses the controllers already on the object, but the helper is new each time, with
// its own navMeshReady flag.
void SceneView::SetUpScene() {
    engine::GameObject* object = gameObject();
    Game::CameraController() = object->GetComponent<CameraController>() != nullptr
                                   ? object->GetComponent<CameraController>()
                                   : object->AddComponent<CameraController>();
    Game::PointerInputController() = object->GetComponent<PointerInputController>() != nullptr
                                         ? object->GetComponent<PointerInputController>()
                                         : object->AddComponent<PointerInputController>();
    Game::NavMeshHelper() = std::make_shared<NavMeshHelper>();
}

}  // namespace tolvan
