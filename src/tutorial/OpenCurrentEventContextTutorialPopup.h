#pragma once

// On a tappable object of the own farm: a tap shows the start tutorial of the first running
// event that has one, as a popup, whether it was seen or not.

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class OpenCurrentEventContextTutorialPopup : public engine::Component, public engine::IPointerClickHandler {
public:
    static void RegisterType();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The tap itself; false when the lock or the scene refused it or no event has a tutorial.
    bool OnTap();
};

}  // namespace tolvan
