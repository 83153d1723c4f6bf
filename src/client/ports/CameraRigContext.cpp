/*
 * Answers the camera rig's questions from the live game objects, looked up on each call so that a
 * scene change needs no update here. Missing objects give neutral answers: null parameters, no
 * obstacle view, not moving.
 */
#include "client/ports/CameraRigContext.h"

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "buildings/UiBuildingView.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "render/CameraParameters.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

std::shared_ptr<const CameraParameters> CameraRigContext::SceneCameraParameters() const {
    const SceneView* scene = Game::GameLevel().Get();
    // Both the scene view and its screen setup may be absent, and either gap leads to null
    // parameters.
    const LevelScreen* screen = scene != nullptr ? scene->ScreenSetup() : nullptr;
    return screen != nullptr ? CameraParameters::Load(screen->CameraParameters) : nullptr;
}

std::shared_ptr<const CameraParameters> CameraRigContext::AdventureCameraParameters() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? CameraParameters::Load(frontEnd->VisualDB().AdventureScreen.CameraParameters)
                               : nullptr;
}

void CameraRigContext::ToggleHud(bool enable, const std::vector<std::type_index>& uiExcludes,
                                 engine::Component* bubbleUiToExclude) {
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(enable, uiExcludes, bubbleUiToExclude);
}

ICameraRigContext::ObstacleView CameraRigContext::ViewOn(engine::GameObject& object) const {
    // Searches the object and its children, so a collider on the parent of the view is still
    // recognised.
    const ObjView* view = object.GetComponentInChildren<ObjView>();
    if (view == nullptr) return ObstacleView::None;
    // The specific kinds are tested by cast and the rest fall through to Other; None means that no
    // view was found at all, so the two must not be confused.
    if (dynamic_cast<const ActorView*>(view) != nullptr) return ObstacleView::Character;
    if (dynamic_cast<const UiBuildingView*>(view) != nullptr) return ObstacleView::Building;
    return ObstacleView::Other;
}

bool CameraRigContext::IsOwnFarmerMoving() const {
    const FarmerView* me = Game::Me().Get();
    return me != nullptr && me->IsMoving();
}

}  // namespace tolvan
