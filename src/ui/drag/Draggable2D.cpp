/*
 * Sorts one pointer gesture into an item drag or a scroll of the enclosing list. The begin event
 * opens the gesture, each move is measured from the press point until one passes the direction
 * test, and the end event closes it. A move that does not pass goes on to the scroll view, if
 * there is one. Direction and thresholds are worked out at the first test and then kept.
 */
#include "ui/drag/Draggable2D.h"

#include "core/Game.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

namespace {

// A threshold of 0 lets any move through; otherwise the move has to pass it on its side.
bool PassesThreshold(float percent, float threshold) {
    if (threshold == 0.0f) return true;
    return threshold > 0.0f ? percent > threshold : percent < threshold;
}

}  // namespace

void Draggable2D::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<Draggable2D>("Tolvan.Draggable2D")
            .Base<BaseUi>()
            .Field("DraggingDisabled", &Draggable2D::DraggingDisabled);
        return true;
    }();
    (void)registered;
}

bool Draggable2D::IsDragAllowed() const { return Game::LockManager().IsInteractionAllowed(gameObject()); }

DragDirection Draggable2D::GetDragDirection() {
    ResolveDirection();
    return dragDirection;
}

void Draggable2D::ResolveDirection() {
    // The flag is set before the lookup, so finding no scroll view is remembered too; a slot moved
    // under another parent afterwards keeps its first answer.
    if (directionResolved) return;
    directionResolved = true;
    const engine::Transform* parent = transform()->parent();
    engine::ScrollRect* scroll =
        parent != nullptr ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
    parentScrollRect = scroll;
    // Stays All without a scroll view, and also when the view scrolls both ways or neither.
    dragDirection = DragDirection::All;
    if (scroll != nullptr && scroll->horizontal && !scroll->vertical) dragDirection = DragDirection::Horizontal;
    if (scroll != nullptr && scroll->vertical && !scroll->horizontal) dragDirection = DragDirection::Vertical;
    const bool vertical = dragDirection == DragDirection::Vertical;
    // Only the axis across the list gets a threshold. On a 1920x1080 screen a horizontal list
    // needs more than 113.4 pixels upwards, a vertical one more than 201.6 to the right; movement
    // along the list does not count.
    activateDragPercentageX = vertical ? MinDragPercentage : 0.0f;
    activateDragPercentageY = vertical ? 0.0f : MinDragPercentage;
}

bool Draggable2D::PassesDirectionTest(engine::Vector2 delta) {
    ResolveDirection();
    if (dragDirection == DragDirection::All) return true;
    const float px = delta.x / static_cast<float>(engine::Screen::Width()) * 100.0f;
    const float py = delta.y / static_cast<float>(engine::Screen::Height()) * 100.0f;
    return PassesThreshold(px, activateDragPercentageX) && PassesThreshold(py, activateDragPercentageY);
}

bool Draggable2D::PassesFor(const engine::PointerEventData& eventData) {
    return PassesDirectionTest(eventData.position - eventData.pressPosition);
}

void Draggable2D::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!CanDrag()) return;
    onDragBeginExecuted = true;
    if (PassesFor(eventData)) {
        // Set before posting, so listeners already see IsPickedUp() as true.
        dragDirectionAllowed = true;
        OnDragStart.Post();
    } else if (parentScrollRect) {
        parentScrollRect->OnBeginDrag(eventData);
    }
}

void Draggable2D::OnDrag(engine::PointerEventData& eventData) {
    // Once the item is picked up, further moves stop here, which keeps OnDragStart to one post per
    // gesture.
    if (!onDragBeginExecuted || dragDirectionAllowed || !CanDrag()) return;
    if (PassesFor(eventData)) {
        dragDirectionAllowed = true;
        OnDragStart.Post();
    } else if (parentScrollRect) {
        parentScrollRect->OnDrag(eventData);
    }
}

void Draggable2D::OnEndDrag(engine::PointerEventData& eventData) {
    if (!onDragBeginExecuted || DraggingDisabled) return;
    onDragBeginExecuted = false;
    if (dragDirectionAllowed) OnDragEnd.Post();
    else if (parentScrollRect) parentScrollRect->OnEndDrag(eventData);
    dragDirectionAllowed = false;
}

}  // namespace tolvan
