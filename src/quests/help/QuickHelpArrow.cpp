/*
 * Builds the short-lived arrow of quick help: a UI object under the dynamic elements, with a
 * component that records the target, the direction and the kind of target. Its removal is
 * scheduled at creation.
 */
#include "quests/help/QuickHelpArrow.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

const char* ToString(ArrowDirections direction) {
    switch (direction) {
        case ArrowDirections::Top: return "Top";
        case ArrowDirections::Left: return "Left";
        case ArrowDirections::Right: return "Right";
    }
    // Reached by a value outside the three named directions.
    return "Unknown";
}

QuickHelpArrow* QuickHelpArrow::Create(engine::GameObject& target, ArrowDirections direction, bool worldTarget) {
    UiManager* ui = Game::UI().Get();
    engine::Transform* parent = ui != nullptr ? ui->DynamicElementsMaster() : nullptr;
    engine::GameObject* object =
        engine::GameObject::CreateWithRectTransform(std::string("TutorialArrow") + ToString(direction), parent);
    auto* arrow = object->AddComponent<QuickHelpArrow>();
    arrow->Target = &target;
    arrow->Direction = direction;
    arrow->WorldTarget = worldTarget;
    // The whole object goes, component included, after 2 seconds, so callers must not keep the
    // returned pointer longer.
    engine::Object::Destroy(object, AutoDestroyTime);
    return arrow;
}

}  // namespace tolvan
