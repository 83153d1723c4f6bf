#pragma once

// The two rain switches of the level-mood controller. Each locks the other's toggle while
// it is on, so only one of them can be operated at a time.

#include "debug/toggles/ToggleListener.h"

namespace tolvan {

class AlwaysRainToggleListener : public ToggleListener {
public:
    static void RegisterType();
    void OnToggled(engine::Toggle& change) override;
};

class NeverRainToggleListener : public ToggleListener {
public:
    static void RegisterType();
    void OnToggled(engine::Toggle& change) override;
};

}  // namespace tolvan
