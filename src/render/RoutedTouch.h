#pragma once

// Where the pointer input sent one touch, for the player's screen in words ("touch: ground
// (3.5, -1.0)") and for whoever wants to know what a finger did.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace tolvan {

struct RoutedTouch {
    enum class Kind {
        // The press began on a window or button: the event system has it.
        Ui,
        // A world object that handles its own clicks, through the event system.
        Object,
        // Walkable ground: the own farmer walks there.
        Ground,
        // Nothing that handles it: the farmer's reaction to an unreachable target.
        Nothing,
        // The finger panned the camera.
        Drag,
        // A dragged item was let go; the drag and drop has it.
        DragItem,
        // A held building starts its move.
        LongPress,
        // Two fingers.
        Pinch,
    };

    Kind kind = Kind::Nothing;
    engine::Vector3 worldPosition{};
    // The tapped object's id when it has one (-1 otherwise), and its name (a pressed
    // element's with its parent's).
    int32_t objectId = -1;
    std::string objectName{};

    // "tap object 1234", "ground (3.5, -1.0)", "nothing (x, z)", "ui Window/Close", "drag", "drag item",
    // "long press building 1234", "pinch".
    std::string Describe() const;
};

}  // namespace tolvan
