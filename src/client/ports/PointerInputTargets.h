#pragma once

// The pointer input's targets: the level's camera, the audio's clicks, the views' object ids,
// and the world objects a dragged item is offered to (one follower, as there is one drag at
// a time).

#include "render/IPointerInputTargets.h"
#include "ui/drag/SwipeFollower.h"

namespace tolvan {

class PointerInputTargets : public IPointerInputTargets {
public:
    engine::Camera* LevelCamera() const override;
    void PlayGroundTap() override;
    void PlayButtonClick() override;
    int32_t ObjectIdOf(const engine::GameObject& object) const override;
    bool IsPlacingOrMovingBuilding() const override;
    bool IsConsoleShown() const override;
    bool IsDraggingItem() const override;
    void DragOver(engine::GameObject* underPointer) override;
    void DragOverNothing() override;

private:
    SwipeFollower swipeFollower;
};

}  // namespace tolvan
