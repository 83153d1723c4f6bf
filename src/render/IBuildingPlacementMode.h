#pragma once

// What touch routing needs of the placement mode: whether it is running, the long press
// that starts a move, and the finger's drag of a held preview. The buildings feature
// implements it; the client installs it.

#include "core/Port.h"
#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class IBuildingPlacementMode : public Port<IBuildingPlacementMode> {
public:
    static constexpr const char* PortName = "IBuildingPlacementMode";

    virtual ~IBuildingPlacementMode() = default;

    // The placement widget exists and is shown (placing or moving).
    virtual bool IsPlacementShown() const = 0;
    // Placing a new building (not moving one).
    virtual bool IsInPlacementMode() const = 0;
    virtual bool IsPlacingOrMoving() const = 0;
    // A press held on `building` long enough to move it: a move already running is settled
    // first, then this building's move starts.
    virtual void StartMoveByLongPress(engine::GameObject& building) = 0;
    virtual void UpdatePlacementFromScreenPosition(const engine::Vector2& screenPosition) = 0;
};

// Whether a placement or move is on screen; false while nothing implements the mode.
inline bool IsPlacementShown() {
    const IBuildingPlacementMode* mode = IBuildingPlacementMode::Installed();
    return mode != nullptr && mode->IsPlacementShown();
}

}  // namespace tolvan
