#pragma once

// A window opened from a building: it knows the building's desc and the view that opened it.

#include <cstdint>

#include "buildings/IBuildingWindow.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class ObjView;

class UiBuildingWindow : public BaseWindow, public IBuildingWindow {
public:
    int32_t DescId = 0;
    engine::Handle<ObjView> UiBuildingView;
    // A plain building window closes through this button; windows of their own kinds
    // wire their headers themselves and leave it empty.
    engine::Handle<TolvanButton> closeButton;

    // Registers "Tolvan.UiBuildingWindow" (once).
    static void RegisterType();

    void SetOpeningBuilding(int32_t descId, engine::Handle<ObjView> building) override {
        DescId = descId;
        UiBuildingView = building;
    }
    // Windows that need a condition to open answer it here.
    bool CanOpen() override { return true; }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
