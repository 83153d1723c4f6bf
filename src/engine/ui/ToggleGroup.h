#pragma once

// ToggleGroup: at most one of its toggles is on (exactly one unless allowSwitchOff).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (notifying them).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff and with none on, turns the first one on.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

    void Start() override { EnsureValidState(); }

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace tolvan::engine
