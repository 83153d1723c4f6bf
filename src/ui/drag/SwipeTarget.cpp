#include "ui/drag/SwipeTarget.h"

#include "ui/drag/DragAndDropHandler.h"
#include "world/views/ObjView.h"

namespace tolvan {

void SwipeTarget::PointerOver(ObjView* view, DragAndDropHandler* drag) {
    if (drag == nullptr || !drag->IsDraggingObject || drag->Draggable == nullptr) {
        Reset();
        return;
    }
    if (view == entered.Get()) return;
    entered = view;
    if (view == nullptr || !view->IsSwipeValid(*drag->Draggable)) return;
    if (view->OnSwipe(*drag->Draggable)) drag->Consume();
    else drag->StopObjDragging();
}

}  // namespace tolvan
