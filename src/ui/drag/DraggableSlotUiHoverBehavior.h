#pragma once

// The pressed look of a draggable slot, while the finger is on it.

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class DraggableSlotUiHoverBehavior : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void SetPressed(bool pressed);
};

}  // namespace tolvan
