#pragma once

// The level's one finger. Buttons and windows take their taps through the UI event system,
// and so do world objects, through the main camera's TVRaycaster. What the event system does
// not cover is routed here, once per touch: a tap on walkable ground becomes OnTerrainClick
// (a walk of the own farmer), a tap on nothing that handles it OnVoidClick (the farmer's
// reaction to an unreachable target); a press that began on the UI, a release after a camera
// pan, a dragged item or a building being placed are left alone. It keeps the pointer state
// the camera and the building drag read, plays the button click, and lets the idle farmer
// sit down and fall asleep. While an item is dragged, the world objects under the finger are
// offered it (render/IPointerInputTargets).

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "render/RoutedTouch.h"

namespace tolvan::engine {
class GameObject;
}  // namespace tolvan::engine

namespace tolvan {

class FarmerView;
class IInteractive;

class PointerInputController : public engine::Component {
public:
    static constexpr int GroundLayer = 9;
    static constexpr int UiLayer = 5;
    static constexpr int SecondUiLayer = 13;
    // A ground tap counts as walkable when the navigation surface is this close.
    static constexpr float WalkableDistance = 1.5f;
    static constexpr std::size_t RaycastResultCapacity = 10;

    // The one pointer: press position, position, this frame's movement, and what lies under
    // the finger now (pointerPressRaycast). Written only here.
    engine::PointerEventData CurrentPointerEventData;
    // Everything under the finger this frame, in the event system's order.
    std::vector<engine::RaycastResult> raycastResultList;
    static const engine::RaycastResult EmptyRaycastResult;

    std::function<void(const engine::Vector3& worldPosition)> OnVoidClick;
    std::function<void(const engine::Vector3& worldPosition, engine::GameObject* groundObject)> OnTerrainClick;

    PointerInputController();

    static engine::Handle<FarmerView>& MyFarmerView();
    // The object under the finger is on a UI layer (or is a graphic of a canvas).
    bool IsPointerPressOverUiLayer() const;
    // The first world object under the finger that the finger can reach; none (and a
    // warning) when there is none.
    IInteractive* GetComponentInHoverStack();
    // The debug console is shown.
    static bool IsIgnoringEvents();
    // The pointer record, brought up to this frame (the camera may read it before the
    // router's own step runs).
    const engine::PointerEventData* CurrentPointerEvent();

    // The last touch routed (none before the first), and the step that records one and
    // shows it on the player's screen; the building drag routes its long press here.
    const std::optional<RoutedTouch>& LastRoutedTouch() const { return lastRoutedTouch; }
    void Route(RoutedTouch touch);

    // How long the farmer has idled since the last press, and whether he was sent to sit or
    // to sleep from here.
    float IdleTime() const { return idleTimer; }
    bool MadeFarmerSit() const { return isSitting; }
    bool MadeFarmerSleep() const { return isSleeping; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void UpdatePointerEventData();
    void RaycastUnderPointer();
    static bool IsUi(const engine::RaycastResult& result);
    bool UpdateMouseButtonDown();
    void PlayClickSoundOfPressedControl(engine::GameObject& hit);
    void ResetCharacterAnimationState();
    void UpdateFarmerIdleTimers();
    void UpdateMouseButtonUp();
    bool IsReleaseLeftAlone() const;
    void RouteObject(RoutedTouch::Kind kind, engine::GameObject& object, const engine::Vector3& at);
    void PutFarmerToSleep();
    void FollowDrag();
    // What a dragged item is offered: the interactive world object on top of what lies under
    // the finger. A critter roaming in front of a plot takes no item and must not hide the
    // plot from the finger; over the interface the finger is over no world object.
    engine::GameObject* DragTargetUnderPointer() const;
    void NotePinch();

    bool pointerDownOnUi = false;
    // "Parent/Element" of the pressed graphic, for the player's screen.
    std::string pressedUiName;
    bool pointerOverUi = false;
    bool playClickSound = false;
    float idleTimer = 0.0f;
    bool isSitting = false;
    bool isSleeping = false;
    int updatedFrame = -1;
    bool pinchNoted = false;
    bool pannedThisTouch = false;
    std::optional<RoutedTouch> lastRoutedTouch;
};

}  // namespace tolvan
