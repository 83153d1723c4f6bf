#pragma once

// The press and hold on a movable building: held 0.1 s, the hold indicator shows; held 0.65 s
// without dragging, the building is picked for a move. A drag that starts first, or a finger
// that lifts first, cancels the hold (the drag pans the camera instead). The move itself
// belongs to the placement mode: the pick starts it, and while it runs a drag of the picked
// building moves its preview.

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "render/world/Draggable.h"

namespace tolvan {

class Draggable3D : public Draggable, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float PickTime = 0.65f;
    static constexpr float PickStartTimeOffset = 0.1f;

    float pointerDownTime = std::numeric_limits<float>::infinity();
    bool pointerDown = false;
    bool pointerDrag = false;
    bool picking = false;
    bool picked = false;
    bool downOnPicked = false;
    // The hold indicator: the window manager's hold arrow once a hold has shown it; a scene
    // may link its own, which serves where there is no window manager.
    engine::Handle<engine::GameObject> pickingBar;

    static void RegisterType();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;

    void PickCancel();
    void OnPickStart();
    void Pick() { picked = true; }
    void ResetState();

    void Update() override;

private:
    static bool IsInteractionAllowed();
    void PickForMove();
    void FollowFinger();

    void HideIndicatorWhenDue();
    // The window manager's hold arrow, shown above the building's interaction point, its
    // start animation fired and its hiding due after a whole hold; false without one.
    bool ShowHoldArrow();

    // One press picks once, however long it is held after.
    bool pickedThisPress = false;
    float indicatorShownAt = 0.0f;
    // The indicator is the window manager's arrow, which hides by itself.
    bool showsHoldArrow = false;
};

}  // namespace tolvan
