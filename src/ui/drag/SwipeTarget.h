#pragma once

// The world as a drop target for a dragged item: a world object the dragging finger enters
// is asked whether it takes the item; one that uses it keeps the drag going (one swipe can
// serve a row of plots), one that fails to use it ends the drag. Templates put the component
// on objects the event system reaches; SwipeFollower does the same for the objects under
// the finger that carry none.

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class DragAndDropHandler;
class IInteractive;

class SwipeTarget : public engine::Component, public engine::IPointerEnterHandler {
public:
    static void RegisterType();

    // The first reachable object under the finger is offered the dragged item.
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    // Offers `target` the item `drag` is dragging, if it takes it.
    static void SwipeOver(IInteractive& target, DragAndDropHandler& drag);
    // What the object did with the item: used keeps the drag going, refused ends it.
    static void OnSwipeResult(bool consumed);
};

}  // namespace tolvan
