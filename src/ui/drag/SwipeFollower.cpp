/*
 * Turns the object under the finger in each frame into single swipe offers by comparing it with
 * the last one entered; the offer itself goes through SwipeTarget::SwipeOver.
 */
#include "ui/drag/SwipeFollower.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "render/IInteractive.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/SwipeTarget.h"

namespace tolvan {

void SwipeFollower::PointerOver(engine::GameObject* underPointer, DragAndDropHandler* drag) {
    if (drag == nullptr || !drag->IsDraggingObject || drag->Draggable == nullptr) {
        Reset();
        return;
    }
    // A view whose model has several colliders is one object to the swipe.
    IInteractive* target = underPointer != nullptr ? underPointer->GetComponentInParent<IInteractive>() : nullptr;
    auto* owner = dynamic_cast<engine::Component*>(target);
    if (owner == entered.Get()) return;
    // Stored even when null, so leaving for empty ground and coming back offers the item again.
    entered = owner;
    if (target == nullptr || underPointer->GetComponentInParent<SwipeTarget>() != nullptr) return;
    SwipeTarget::SwipeOver(*target, *drag);
}

}  // namespace tolvan
