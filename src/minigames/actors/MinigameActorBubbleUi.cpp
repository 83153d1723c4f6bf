/*
 * Keeps an icon floating over an object in the world and turns a tap on it into a tap on that
 * object. The owner gives it the object, a height and a sprite, then calls UpdatePosition whenever
 * the picture has to follow. The object is held through a handle, so placing and tapping do
 * nothing once it is gone.
 */
#include "minigames/actors/MinigameActorBubbleUi.h"

#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/camera/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void MinigameActorBubbleUi::RegisterType() {
    // The static's initialiser runs on the first call and later calls skip it, so the type is not
    // registered twice.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<MinigameActorBubbleUi>("Tolvan.MinigameActorBubbleUi")
            .Base<BaseUi>()
            .Field("icon", &MinigameActorBubbleUi::icon)
            .Field("clickTrigger", &MinigameActorBubbleUi::clickTrigger)
            .Field("heightOffset", &MinigameActorBubbleUi::heightOffset);
        return true;
    }();
    (void)registered;
}

void MinigameActorBubbleUi::Awake() {
    if (engine::EventTrigger* trigger = clickTrigger.Get())
        trigger->triggers.push_back(UiUtils::SimplePointerClickEvent([this] { OnClick(); }));
}

void MinigameActorBubbleUi::Init(ObjView* objectView, const engine::SpriteRef& sprite) {
    // Without an object the height counts as zero. An object 2 units tall gets an offset of 0.9 *
    // 2 = 1.8.
    const float height =
        objectView != nullptr ? GameObjectUtils::CalculateObjectHeight(objectView->gameObject()) : 0.0f;
    Init(objectView, sprite, DefaultHeightShare * height);
}

void MinigameActorBubbleUi::Init(ObjView* objectView, const engine::SpriteRef& sprite, float offset) {
    objView = engine::Handle<ObjView>(objectView);
    heightOffset = offset;
    SetIcon(sprite);
}

void MinigameActorBubbleUi::SetIcon(const engine::SpriteRef& sprite) {
    if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
}

void MinigameActorBubbleUi::UpdatePosition() {
    const LevelController* level = Game::LevelController().Get();
    if (level == nullptr || !level->CamUi) return;
    const ObjView* actor = objView.Get();
    // The level's own main camera is preferred; the engine's main camera stands in when the level
    // has none.
    const engine::Camera* camera = level->CamMain ? level->CamMain.Get() : engine::Camera::main();
    if (actor == nullptr || camera == nullptr) return;
    transform()->SetPosition(camera->WorldToScreenPoint(actor->Position() + engine::Vector3::up * heightOffset));
}

void MinigameActorBubbleUi::OnClick() {
    if (ObjView* actor = objView.Get()) actor->OnClickWithoutPointerData();
}

}  // namespace tolvan
