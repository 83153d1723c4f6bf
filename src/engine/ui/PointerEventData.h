#pragma once

// What the event system hands to handlers: the pointer's state and what it hit.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class BaseRaycaster;
class EventSystem;

struct RaycastResult {
    Handle<GameObject> gameObject;
    // The raycaster that found it (valid during the frame's input step).
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    // Order in the raycaster's own list.
    float index = 0.0f;
    // Draw order inside the canvas (higher is on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module != nullptr && gameObject.Exists(); }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem = nullptr;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    GameObject* selectedObject() const;

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Handle<GameObject> pointerEnter;
    // The object that took the press (handles down or click), the one under the press, the
    // one that handles drags, and the one the last click went to.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects the pointer is over, from the deepest entered up.
    std::vector<Handle<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace tolvan::engine
