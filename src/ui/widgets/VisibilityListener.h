#pragma once

// Tells its listeners whenever its rectangle enters or leaves the screen: it is visible while
// at least one of its corners lies on the screen (bounds included).

#include <vector>

#include "core/events/Delegate.h"
#include "engine/scene/Component.h"

namespace tolvan {

class VisibilityListener : public engine::Component {
public:
    // Registers "Tolvan.VisibilityListener" (once).
    static void RegisterType();

    // Appends the listener and calls it at once with the current state.
    void AddListener(Delegate<bool> action);
    // Logs an error when it was not added.
    void RemoveListener(const Delegate<bool>& action);

    bool IsVisible() const { return isVisible; }

    void Update() override;

private:
    std::vector<Delegate<bool>> listeners;
    bool isVisible = false;
};

}  // namespace tolvan
