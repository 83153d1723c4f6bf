#pragma once

// The base of elements a finger drags: a drag may start only while the camera is neither
// pinched nor panned, and where the subclass allows it.

#include "engine/ui/EventSystemHandlers.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class Draggable : public BaseUi,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    bool CanDrag() const;
    virtual bool IsDragAllowed() const { return true; }

    void OnBeginDrag(engine::PointerEventData& /*eventData*/) override {}
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override {}
};

}  // namespace tolvan
