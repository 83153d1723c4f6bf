#pragma once

// Takes pointer clicks and does nothing, so a click on its object goes no further; and the
// invisible rectangle that still receives pointer hits.

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"

namespace tolvan {

class ClickConsumer : public engine::Component, public engine::IPointerClickHandler {
public:
    // Registers "Tolvan.ClickConsumer" and "Tolvan.NoGraphicTarget" (once).
    static void RegisterType();

    void OnPointerClick(engine::PointerEventData&) override {}
};

// Draws nothing (an empty mesh) and is hit like any graphic.
class NoGraphicTarget : public engine::NonDrawingGraphic {};

}  // namespace tolvan
