#pragma once

// The tutorial's pointing arrow: above, left or right of a UI element, or over a world
// object or a fixed world point, whose screen position it follows late in every frame. It
// can hide while the production or crafting window is shown, and can go by itself once it
// has been seen for a while.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

enum class ArrowDirections : int32_t { Top = 0, Left = 1, Right = 2 };

std::string ArrowDirectionName(ArrowDirections direction);

class TutorialArrowUi : public BaseUi {
public:
    static constexpr float AutoDestroyTime = 2.0f;

    static void RegisterType();

    // A new arrow of that direction in the layer of dynamic elements; none (logged) for
    // another value or without a window manager.
    static TutorialArrowUi* Create(ArrowDirections direction);

    // Points at a UI element from the given side; drawn above the other elements.
    void SetScreenRelativePosition(engine::GameObject& uiElement, ArrowDirections direction, bool autoDestroy,
                                   engine::Vector2 targetOffset = {});
    // Follows a world object; drawn below the other elements.
    void SetWorldPosition(engine::GameObject& target, bool hideIfAnyUiOpen, bool autoDestroy,
                          engine::Vector2 targetOffset = {});
    // Stays over a fixed world point; the hiding flag and the drawing place keep their values.
    void SetWorldPosition(const engine::Vector3& point);
    void SetScale(float scale);

    // The windows that hide the arrow while shown: the production and crafting windows the
    // window manager holds open.
    static std::vector<engine::GameObject*> GetUiElements();
    void SetIconActiveCached(bool active);

    void LateUpdate() override;

    engine::Handle<engine::GameObject> iconGameObject;
    engine::Handle<engine::GameObject> targetObject;
    engine::Vector2 targetOffset{};
    engine::Vector3 targetPosition{};
    float objectHeight = 0.0f;
    bool worldPositionMode = false;
    ArrowDirections arrowDirection = ArrowDirections::Top;
    bool hideIfAnyUiOpen = false;
    bool autoDestroy = false;
    float openTime = 0.0f;

private:
    // What both kinds of target set: the target, its offset, the auto-destroy and a new age.
    void Aim(engine::GameObject& target, bool worldMode, bool autoDestroy, engine::Vector2 offset);
    void PlaceInWorld();
    void PlaceOnUi(engine::GameObject& target);
    bool IsIconShown() const;
};

}  // namespace tolvan
