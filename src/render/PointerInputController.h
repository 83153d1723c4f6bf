#pragma once

// Routes what the UI event system does not cover: a tap on walkable ground becomes
// OnTerrainClick, a tap on nothing that handles it OnVoidClick (the level controller binds
// both when it possesses the own farmer). While an item is dragged, the world objects under
// the finger are offered it (render/IPointerInputTargets). Taps that began on the UI, and taps on objects
// that handle their own clicks, are left to the event system.

#include <functional>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {
class Camera;
class GameObject;
class PointerEventData;
}  // namespace tolvan::engine

namespace tolvan {

class PointerInputController : public engine::Component {
public:
    static constexpr int GroundLayer = 9;
    static constexpr int UiLayer = 5;
    static constexpr int SecondUiLayer = 13;
    // A ground tap counts as walkable when the navigation surface is this close.
    static constexpr float WalkableDistance = 1.5f;

    std::function<void(const engine::Vector3& worldPosition)> OnVoidClick;
    std::function<void(const engine::Vector3& worldPosition, engine::GameObject* groundObject)> OnTerrainClick;

    // The last press began on the UI.
    bool IsPointerPressOverUiLayer() const { return pointerDownOnUi; }
    // The event system's record of the first finger down this frame; none without a touch.
    const engine::PointerEventData* CurrentPointerEvent() const;

    void Update() override;

private:
    struct PointerHit {
        engine::Handle<engine::GameObject> object;
        engine::Vector3 point;
    };
    static engine::Camera* WorldCamera();
    // The nearest collider under the pointer, seen through the level's main camera.
    static std::optional<PointerHit> RaycastUnderPointer();
    static bool IsOnUiLayer(const engine::GameObject& object);
    // The finger travelled past the drag threshold since its press.
    bool WasDrag() const;
    void HandleRelease();
    void FollowDrag();

    bool pointerDownOnUi = false;
    engine::Vector2 pressPosition;
};

}  // namespace tolvan
