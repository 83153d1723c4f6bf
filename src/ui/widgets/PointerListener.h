#pragma once

// Runs an action on pointer down and one on pointer up over its object.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class PointerListener : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::function<void()> OnPointerUpAction = [] {};
    std::function<void()> OnPointerDownAction = [] {};

    // Registers "Tolvan.PointerListener" (once).
    static void RegisterType();

    void OnPointerDown(engine::PointerEventData&) override {
        if (OnPointerDownAction) OnPointerDownAction();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (OnPointerUpAction) OnPointerUpAction();
    }
};

}  // namespace tolvan
