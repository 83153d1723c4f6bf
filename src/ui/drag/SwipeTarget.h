#pragma once

// The world as a drop target for a dragged item: each world object the dragging finger
// enters is asked whether it takes the item; one that takes it uses it and the drag goes on
// (one swipe can serve several objects), one that fails to use it ends the drag.

#include "engine/scene/Handle.h"
#include "world/views/ObjView.h"

namespace tolvan {

class DragAndDropHandler;

class SwipeTarget {
public:
    // The object under the dragging finger this frame (none over empty ground).
    void PointerOver(ObjView* view, DragAndDropHandler* drag);
    // The finger is off the screen or drags nothing.
    void Reset() { entered = nullptr; }

private:
    engine::Handle<ObjView> entered;
};

}  // namespace tolvan
