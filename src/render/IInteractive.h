#pragma once

// A world object the finger can reach: it lights up while it is the focus of a touch, and it
// may take an item dragged over it. Every object view is one; the swipe of a dragged item
// finds the first one under the finger (PointerInputController::GetComponentInHoverStack).

#include <functional>

namespace tolvan {

class IDraggable;

class IInteractive {
public:
    virtual ~IInteractive() = default;

    virtual void Highlight() = 0;
    virtual void Dehighlight() = 0;
    // Each new value of the object's glow (HighlightingControl), 0 when off.
    virtual void OnHighlightingChanged(float /*highlighting*/) {}
    // Uses the dragged item; `onDropResult` hears whether it was used (a used one lets the
    // drag go on over the next object, a refused one ends it).
    virtual void OnSwipe(const IDraggable& dragged, std::function<void(bool)> onDropResult) = 0;
    virtual bool IsSwipeValid(const IDraggable& dragged) const = 0;
};

}  // namespace tolvan
