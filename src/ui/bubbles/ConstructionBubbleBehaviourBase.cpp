#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

ConstructionBubbleUi* ConstructionBubbleBehaviourBase::Bubble() const { return constructionBubbleUi.Get(); }

void ConstructionBubbleBehaviourBase::Init(ConstructionBubbleUi* bubble) {
    constructionBubbleUi = engine::Handle<ConstructionBubbleUi>(bubble);
    if (ObjView* owner = bubble != nullptr ? bubble->OwnerObjView() : nullptr)
        objectHeight = GameObjectUtils::CalculateObjectHeight(owner->gameObject(), false);
}

void ConstructionBubbleBehaviourBase::ExternalUpdate() {
    ConstructionBubbleUi* bubble = Bubble();
    const LevelController* level = Game::LevelController().Get();
    if (bubble == nullptr || level == nullptr) return;
    const ObjView* owner = bubble->OwnerObjView();
    const engine::Camera* camera = BubbleBehaviourBase::WorldCamera();
    const auto* parent = dynamic_cast<const engine::RectTransform*>(bubble->transform()->parent());
    if (owner == nullptr || camera == nullptr || parent == nullptr) return;
    const engine::Vector2 local = UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(
        *camera, *parent, owner->transform()->position(), objectHeight);
    bubble->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
}

}  // namespace tolvan
