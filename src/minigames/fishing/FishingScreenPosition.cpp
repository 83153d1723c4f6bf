/*
 * Converts a world point to canvas space relative to the widget's parent and writes it as the
 * widget's local position, so a parent that is not a RectTransform leaves the widget unmoved.
 */
#include "minigames/fishing/FishingScreenPosition.h"

#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void PlaceOverWorldPoint(engine::Transform& widget, const engine::Vector3& worldPosition, float height) {
    const engine::Camera* camera = engine::Camera::main();
    auto* parent = dynamic_cast<engine::RectTransform*>(widget.parent());
    if (camera == nullptr || parent == nullptr) return;
    widget.SetLocalPosition(engine::Vector3(
        UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(*camera, *parent, worldPosition, height)));
}

}  // namespace tolvan
