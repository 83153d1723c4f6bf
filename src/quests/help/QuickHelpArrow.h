#pragma once

// The arrow quick help leaves at its target: over a scene object, or beside a registered UI
// element in the direction given. It stands in the dynamic UI elements, follows nothing
// itself, and goes away by itself after `AutoDestroyTime`, as the tutorial's own arrow does
// after it has been seen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tutorial/ui/ArrowDirections.h"

namespace tolvan {

class QuickHelpArrow : public engine::Component {
public:
    static constexpr float AutoDestroyTime = 2.0f;

    // A new arrow of `direction` at `target`; `worldTarget` tells a scene object from a UI
    // element. None (logged) when the target is gone.
    static QuickHelpArrow* Create(engine::GameObject& target, ArrowDirections direction, bool worldTarget);

    engine::Handle<engine::GameObject> Target;
    ArrowDirections Direction{};
    bool WorldTarget = false;
};

const char* ToString(ArrowDirections direction);

}  // namespace tolvan
