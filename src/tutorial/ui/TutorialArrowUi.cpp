/*
 * Creates a tutorial arrow from a template chosen by direction and keeps it on its target frame
 * after frame. A caller gets an arrow from Create, then aims it with one of the position setters,
 * which store the mode, target and flags that LateUpdate reads. LateUpdate first places the arrow,
 * in the world or beside a UI element, then switches the icon if open windows are to hide it, and
 * last handles the age. That order matters, because the age grows only while the icon is shown, as
 * decided just before.
 */
#include "tutorial/ui/TutorialArrowUi.h"

#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/WindowsStackManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// Share of the target's width or height used as the unit for shifting the arrow: the side shift is
// one such unit, and targetOffset counts in them.
constexpr float OffsetShare = 0.25f;
constexpr float HeightShare = 0.6f;

void LogUnsupported(ArrowDirections direction) {
    engine::Debug::LogError("ShowArrowOnUi: Unsupported arrow directon: " + ArrowDirectionName(direction));
}

}  // namespace

// A value outside the three cases falls through the switch and comes back as its number, so 7 is
// logged as "7".
std::string ArrowDirectionName(ArrowDirections direction) {
    switch (direction) {
        case ArrowDirections::Top: return "Top";
        case ArrowDirections::Left: return "Left";
        case ArrowDirections::Right: return "Right";
    }
    return std::to_string(static_cast<int32_t>(direction));
}

void TutorialArrowUi::RegisterType() {
    // The static's initialiser runs once, so repeated calls are harmless; the base type is
    // registered before the type that names it.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<TutorialArrowUi>("Tolvan.TutorialArrowUi")
            .Base<BaseUi>()
            .Field("iconGameObject", &TutorialArrowUi::iconGameObject);
        return true;
    }();
    (void)registered;
}

// The direction picks the template here but is not stored: arrowDirection stays Top until
// SetScreenRelativePosition sets it, so callers pass the same direction to both.
TutorialArrowUi* TutorialArrowUi::Create(ArrowDirections direction) {
    engine::Template prefab;
    switch (direction) {
        case ArrowDirections::Top: prefab = TOLVAN_UI_PREFAB(Tutorialements, TutorialArrowUiTop); break;
        case ArrowDirections::Left: prefab = TOLVAN_UI_PREFAB(Tutorialements, TutorialArrowUiLeft); break;
        case ArrowDirections::Right: prefab = TOLVAN_UI_PREFAB(Tutorialements, TutorialArrowUiRight); break;
        default: LogUnsupported(direction); return nullptr;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("TutorialArrowUi: there is no window manager to show the arrow in");
        return nullptr;
    }
    return ui->CreateChild<TutorialArrowUi>(prefab);
}

void TutorialArrowUi::Aim(engine::GameObject& target, bool worldMode, bool autoDestroy_, engine::Vector2 offset) {
    worldPositionMode = worldMode;
    targetObject = engine::Handle<engine::GameObject>(&target);
    targetOffset = offset;
    autoDestroy = autoDestroy_;
    // An arrow that is aimed again starts a new display time.
    openTime = 0.0f;
}

void TutorialArrowUi::SetScreenRelativePosition(engine::GameObject& uiElement, ArrowDirections direction,
                                                bool autoDestroy_, engine::Vector2 targetOffset_) {
    Aim(uiElement, false, autoDestroy_, targetOffset_);
    arrowDirection = direction;
    transform()->SetAsLastSibling();
}

void TutorialArrowUi::SetWorldPosition(engine::GameObject& target, bool hideIfAnyUiOpen_, bool autoDestroy_,
                                       engine::Vector2 targetOffset_) {
    Aim(target, true, autoDestroy_, targetOffset_);
    hideIfAnyUiOpen = hideIfAnyUiOpen_;
    // Measured once per aim; if the object grows or shrinks later, the arrow keeps the old height.
    objectHeight = GameObjectUtils::CalculateObjectHeight(&target, true);
    transform()->SetAsFirstSibling();
}

void TutorialArrowUi::SetWorldPosition(const engine::Vector3& point) {
    worldPositionMode = true;
    // The empty handle makes PlaceInWorld take targetPosition as it stands; a handle kept from an
    // earlier object would overwrite the point.
    targetObject = {};
    targetOffset = {};
    targetPosition = point;
    objectHeight = 0.0f;
    autoDestroy = false;
    openTime = 0.0f;
}

void TutorialArrowUi::SetScale(float scale) { transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f)); }

std::vector<engine::GameObject*> TutorialArrowUi::GetUiElements() {
    std::vector<engine::GameObject*> windows;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return windows;
    // Both windows belong to features above the tutorial: they are known here by their type
    // names, among the windows the window manager has stacked.
    ui->WindowsStackManager().FindFirstWindow([&windows](BaseWindow* window) {
        engine::GameObject* object = window != nullptr ? window->gameObject() : nullptr;
        if (object != nullptr && (object->GetComponent("Tolvan.ProductionUi") != nullptr ||
                                  object->GetComponent("Tolvan.CraftingUi") != nullptr))
            windows.push_back(object);
        // Returning false even on a match keeps the search going, so both windows can be
        // collected.
        return false;
    });
    return windows;
}

void TutorialArrowUi::SetIconActiveCached(bool active) {
    engine::GameObject* icon = iconGameObject.Get();
    if (icon != nullptr && icon->activeSelf() != active) icon->SetActive(active);
}

// Looks at the whole hierarchy, so an inactive parent also counts as hidden. Without an icon the
// arrow's own object decides.
bool TutorialArrowUi::IsIconShown() const {
    const engine::GameObject* icon = iconGameObject.Get();
    return icon == nullptr ? gameObject()->activeInHierarchy() : icon->activeInHierarchy();
}

// Three cases: a live target refreshes the point each frame, a target that has been destroyed
// leaves the arrow where it last stood, and a handle that was never set means a fixed point.
// Without a camera or a rect parent the arrow is not moved either.
void TutorialArrowUi::PlaceInWorld() {
    if (const engine::GameObject* target = targetObject.Get())
        targetPosition = target->transform()->position() + engine::Vector3(targetOffset.x, targetOffset.y, 0.0f);
    else if (!targetObject.IsReallyNull())
        return;
    const LevelController* level = Game::LevelController().Get();
    const engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
    const auto* parent = dynamic_cast<const engine::RectTransform*>(transform()->parent());
    if (camera == nullptr || parent == nullptr) return;
    // Aims above the object's base by a share of its height: an object 5 units high is pointed at
    // 3 units up.
    const engine::Vector2 local = UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(
        *camera, *parent, targetPosition, objectHeight * HeightShare);
    transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

// Shifts the arrow from the target's position by a quarter of its size towards the chosen side.
// For a target of 200 by 80 at scale 1 with no offset, Left gives 50 to the left and Top gives 20
// up. A target without a rect counts as size zero, so the arrow sits right on its position.
void TutorialArrowUi::PlaceOnUi(engine::GameObject& target) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(target.transform());
    const engine::Vector2 size = rect != nullptr ? engine::Vector2(rect->rect().width, rect->rect().height)
                                                 : engine::Vector2(0.0f, 0.0f);
    const engine::Vector3 scale = target.transform()->lossyScale();
    const engine::Vector3 base(size.x * targetOffset.x * OffsetShare, size.y * targetOffset.y * OffsetShare, 0.0f);
    engine::Vector3 side;
    switch (arrowDirection) {
        case ArrowDirections::Right: side = engine::Vector3(scale.x * size.x * OffsetShare, 0.0f, 0.0f); break;
        case ArrowDirections::Left: side = engine::Vector3(-scale.x * size.x * OffsetShare, 0.0f, 0.0f); break;
        case ArrowDirections::Top: side = engine::Vector3(0.0f, scale.y * size.y * OffsetShare, 0.0f); break;
        default: LogUnsupported(arrowDirection); return;
    }
    transform()->SetPosition(target.transform()->position() + base + side);
}

void TutorialArrowUi::LateUpdate() {
    if (worldPositionMode) {
        PlaceInWorld();
    } else if (engine::GameObject* target = targetObject.Get()) {
        PlaceOnUi(*target);
    }
    if (hideIfAnyUiOpen) {
        bool anyShown = false;
        // A window that is stacked but inactive does not hide the arrow; the icon returns once
        // none of them is shown.
        for (const engine::GameObject* window : GetUiElements()) anyShown = anyShown || window->activeInHierarchy();
        SetIconActiveCached(!anyShown);
    }
    if (!autoDestroy) return;
    // Tested before this frame's time is added, so the arrow goes one update after passing the
    // limit. With frames of 0.5 s, the fifth shown frame brings the age to 2.5 and the sixth
    // update destroys it.
    if (openTime > AutoDestroyTime) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (IsIconShown()) openTime += engine::Time::deltaTime();
}

}  // namespace tolvan
