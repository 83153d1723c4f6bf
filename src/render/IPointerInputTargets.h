#pragma once

// What the pointer input hands on to the scene above it: the level's camera it sees the world
// through, the sounds of a tap on a button and on the ground, the object ids of what it
// taps, whether the placement or the debug console holds the finger, and the world objects
// under a finger that drags an item. The level, the audio, the views and the drag sit above
// the pointer input, so it reaches them through this port: the client implements it
// (client/PointerInputTargets) and installs it at start-up (client/InstallPorts).

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class IPointerInputTargets : public Port<IPointerInputTargets> {
public:
    static constexpr const char* PortName = "IPointerInputTargets";

    virtual ~IPointerInputTargets() = default;

    // The level controller's main camera; none without a level or before it has one.
    virtual engine::Camera* LevelCamera() const = 0;
    // The click sound of a tap on the ground.
    virtual void PlayGroundTap() = 0;
    // The default click sound of a button.
    virtual void PlayButtonClick() = 0;
    // The server's id of the world object `object` belongs to; -1 for scenery.
    virtual int32_t ObjectIdOf(const engine::GameObject& object) const = 0;
    // The placement mode is placing or moving a building.
    virtual bool IsPlacingOrMovingBuilding() const = 0;
    // The debug console is shown (the game ignores touches then).
    virtual bool IsConsoleShown() const = 0;
    // Whether an item is dragged now.
    virtual bool IsDraggingItem() const = 0;
    // The finger drags an item over `underPointer` (none over nothing) this frame.
    virtual void DragOver(engine::GameObject* underPointer) = 0;
    // The finger is off the screen or drags nothing.
    virtual void DragOverNothing() = 0;
};

}  // namespace tolvan
