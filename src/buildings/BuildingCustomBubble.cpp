/*
 * Keeps a tappable bubble over its building on the canvas. Setup binds the building, the height
 * and the tap action and puts one listener on the button; LateUpdate then projects the point above
 * the building into the parent's canvas space, and OnDestroy takes the listener off again.
 */
#include "buildings/BuildingCustomBubble.h"

#include <utility>

#include "buildings/BuildingView.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void BuildingCustomBubble::Setup(BuildingView* view, std::function<void()> onTap, float height) {
    buildingView = engine::Handle<BuildingView>(view);
    offsetY = height;
    tapAction = std::move(onTap);
    TolvanButton* pressable = button.Get();
    if (pressable == nullptr) return;
    // A repeated Setup takes its earlier listener off first, otherwise one press would run the tap
    // action twice.
    if (pressed) pressable->RemoveListener(pressed);
    // The listener holds a handle and checks it at press time, so a press after the bubble is gone
    // does nothing.
    const engine::Handle<BuildingCustomBubble> self(this);
    pressed = Delegate<>([self] {
        BuildingCustomBubble* shown = self.Get();
        if (shown != nullptr && shown->tapAction && shown->CanInteract()) shown->tapAction();
    });
    pressable->AddListener(pressed);
}

void BuildingCustomBubble::UpdateVisibility() {
    if (engine::GameObject* part = bubble.Get()) part->SetActive(IsVisible());
}

void BuildingCustomBubble::SetIcon(engine::SpriteRef sprite) {
    if (engine::Image* image = icon.Get()) image->SetSprite(std::move(sprite));
}

void BuildingCustomBubble::LateUpdate() {
    const BuildingView* view = buildingView.Get();
    const engine::Camera* camera = engine::Camera::main();
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    // Without a building, a main camera or a RectTransform parent the bubble stays where it last
    // was.
    if (view == nullptr || camera == nullptr || parent == nullptr) return;
    const engine::Vector3 above = view->Position() + engine::Vector3(0.0f, offsetY, 0.0f);
    transform()->SetLocalPosition(
        engine::Vector3(UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(*camera, *parent, above)));
}

void BuildingCustomBubble::OnDestroy() {
    if (TolvanButton* pressable = button.Get(); pressable != nullptr && pressed) pressable->RemoveListener(pressed);
}

}  // namespace tolvan
