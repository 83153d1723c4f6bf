#pragma once

// A UI element whose drag either scrolls the list it sits in or picks its item up. In a list
// that scrolls one way only, the pointer has to travel MinDragPercentage of the screen away
// from the list's direction (up in a horizontal list, right in a vertical one) before the
// item comes off; until then the drag goes to the list. Anywhere else the first move picks
// the item up. A slot that refuses drags neither picks up nor scrolls.

#include "core/events/LocalEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan::engine {
class ScrollRect;
}

namespace tolvan {

enum class DragDirection { All = 0, Horizontal = 1, Vertical = 2 };

class Draggable2D : public BaseUi,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr float MinDragPercentage = 10.5f;

    // Posted when the drag turns into an item drag and when that drag ends.
    LocalEvent<> OnDragStart;
    LocalEvent<> OnDragEnd;
    bool DraggingDisabled = false;

    // Registers "Tolvan.Draggable2D" (once).
    static void RegisterType();

    // The interaction lock lets the slot be used.
    virtual bool IsDragAllowed() const;

    // The enclosing scroll view's direction, resolved at the first call.
    DragDirection GetDragDirection();
    // A pointer `delta` pixels away from the press point picks the item up.
    bool PassesDirectionTest(engine::Vector2 delta);
    bool IsPickedUp() const { return dragDirectionAllowed; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void ResolveDirection();
    bool CanDrag() const { return !DraggingDisabled && IsDragAllowed(); }
    bool PassesFor(const engine::PointerEventData& eventData);

    float activateDragPercentageX = 0.0f;
    float activateDragPercentageY = 0.0f;
    bool directionResolved = false;
    DragDirection dragDirection = DragDirection::All;
    engine::Handle<engine::ScrollRect> parentScrollRect;
    bool dragDirectionAllowed = false;
    bool onDragBeginExecuted = false;
};

}  // namespace tolvan
