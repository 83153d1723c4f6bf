#pragma once

// Follows the finger that drags an item over the world: each world object it enters is
// offered the item once (staying over it offers nothing more). Objects that carry their own
// SwipeTarget hear of the finger through the event system instead.

#include "engine/scene/Handle.h"

namespace tolvan::engine {
class Component;
class GameObject;
}  // namespace tolvan::engine

namespace tolvan {

class DragAndDropHandler;

class SwipeFollower {
public:
    // The object under the dragging finger this frame (none over empty ground).
    void PointerOver(engine::GameObject* underPointer, DragAndDropHandler* drag);
    // The finger is off the screen or drags nothing.
    void Reset() { entered = {}; }

private:
    engine::Handle<engine::Component> entered;
};

}  // namespace tolvan
