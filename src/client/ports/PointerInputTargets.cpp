/*
 * Connects pointer input to the camera, sounds, object views and drag handler. Apart from the
 * swipe follower, which lives on between drag calls, everything is looked up on each call and may
 * be absent.
 */
#include "client/ports/PointerInputTargets.h"

#include "core/Game.h"
#include "engine/app/DeveloperConsole.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioManager.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

// Null while no level is loaded, so callers have to check before using the camera.
engine::Camera* PointerInputTargets::LevelCamera() const {
    const ::tolvan::LevelController* level = Game::LevelController().Get();
    return level != nullptr ? level->CamMain.Get() : nullptr;
}

void PointerInputTargets::PlayGroundTap() {
    AudioManager* audio = Game::AUDIO();
    // The audio manager, its linker and the clip may each be missing; the tap is then silent.
    if (audio == nullptr || !audio->AudioLinker || !audio->AudioLinker->Ui.ClickGround) return;
    audio->Play(audio->AudioLinker->Ui.ClickGround);
}

void PointerInputTargets::PlayButtonClick() {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || !audio->AudioLinker || !audio->AudioLinker->Ui.DefaultButtonClick) return;
    audio->Play(audio->AudioLinker->Ui.DefaultButtonClick);
}

int32_t PointerInputTargets::ObjectIdOf(const engine::GameObject& object) const {
    // The search goes up through the parents, so a hit on a part of a view gives that view's id;
    // -1 means no view owns the object.
    const ObjView* view = object.GetComponentInParent<ObjView>();
    return view != nullptr ? view->ObjectId : -1;
}

// No placement mode places or moves buildings yet.
bool PointerInputTargets::IsPlacingOrMovingBuilding() const { return false; }

bool PointerInputTargets::IsConsoleShown() const { return engine::DeveloperConsole::IsShown(); }

bool PointerInputTargets::IsDraggingItem() const {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    return drag != nullptr && drag->IsDraggingObject;
}

void PointerInputTargets::DragOver(engine::GameObject* underPointer) {
    // The handler may be null here; it is passed on unchecked.
    swipeFollower.PointerOver(underPointer, DragAndDropHandler::Current());
}

// Clears what the follower keeps from earlier DragOver calls.
void PointerInputTargets::DragOverNothing() { swipeFollower.Reset(); }

}  // namespace tolvan
