#include "client/ports/PointerInputTargets.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioManager.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

engine::Camera* PointerInputTargets::LevelCamera() const {
    const ::tolvan::LevelController* level = Game::LevelController().Get();
    return level != nullptr ? level->CamMain.Get() : nullptr;
}

void PointerInputTargets::PlayGroundTap() {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || !audio->AudioLinker || !audio->AudioLinker->Ui.ClickGround) return;
    audio->Play(audio->AudioLinker->Ui.ClickGround);
}

bool PointerInputTargets::IsDraggingItem() const {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    return drag != nullptr && drag->IsDraggingObject;
}

void PointerInputTargets::DragOver(engine::GameObject* underPointer) {
    ObjView* view = underPointer != nullptr ? underPointer->GetComponentInParent<ObjView>() : nullptr;
    swipeTarget.PointerOver(view, DragAndDropHandler::Current());
}

void PointerInputTargets::DragOverNothing() { swipeTarget.Reset(); }

}  // namespace tolvan
