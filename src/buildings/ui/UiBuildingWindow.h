#pragma once

// A window opened from a building: it knows the building's desc and the view that opened it.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class ObjView;

class UiBuildingWindow : public BaseWindow {
public:
    int32_t DescId = 0;
    engine::Handle<ObjView> UiBuildingView;

    // Registers "Tolvan.UiBuildingWindow" (once).
    static void RegisterType();

    // Windows that need a condition to open answer it here.
    virtual bool CanOpen() { return true; }
};

}  // namespace tolvan
