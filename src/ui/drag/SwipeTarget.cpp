/*
 * Passes the dragged item to a world object and turns the object's answer into the fate of the
 * drag. OnPointerEnter and SwipeFollower both end in SwipeOver, which asks first and then swipes
 * with OnSwipeResult as the callback.
 */
#include "ui/drag/SwipeTarget.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "render/IInteractive.h"
#include "render/PointerInputController.h"
#include "ui/drag/DragAndDropHandler.h"

namespace tolvan {

void SwipeTarget::RegisterType() {
    engine::TypeRegistry::Register<SwipeTarget>("Tolvan.SwipeTarget").Base<engine::Component>();
}

void SwipeTarget::OnPointerEnter(engine::PointerEventData& eventData) {
    DragAndDropHandler* drag = DragAndDropHandler::Current();
    if (!eventData.pointerDrag || drag == nullptr || !drag->IsDraggingObject) return;
    PointerInputController* pointer = Game::PointerInputController().Get();
    IInteractive* target = pointer != nullptr ? pointer->GetComponentInHoverStack() : nullptr;
    if (target != nullptr) SwipeOver(*target, *drag);
}

void SwipeTarget::SwipeOver(IInteractive& target, DragAndDropHandler& drag) {
    // An object that finds the swipe invalid gives no result at all, so the drag goes on
    // untouched.
    if (drag.Draggable == nullptr || !target.IsSwipeValid(*drag.Draggable)) return;
    target.OnSwipe(*drag.Draggable, &SwipeTarget::OnSwipeResult);
}

void SwipeTarget::OnSwipeResult(bool consumed) {
    // The callback carries no drag, so the current one is looked up again and may be gone by then.
    DragAndDropHandler* drag = DragAndDropHandler::Current();
    if (drag == nullptr) return;
    if (consumed) drag->Consume();
    else drag->StopObjDragging();
}

}  // namespace tolvan
