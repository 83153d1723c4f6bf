#pragma once

// The pointer input's targets: the level's camera, the audio's ground click, and the world
// objects a dragged item is offered to (one swipe target, as there is one drag at a time).

#include "render/IPointerInputTargets.h"
#include "ui/drag/SwipeTarget.h"

namespace tolvan {

class PointerInputTargets : public IPointerInputTargets {
public:
    engine::Camera* LevelCamera() const override;
    void PlayGroundTap() override;
    bool IsDraggingItem() const override;
    void DragOver(engine::GameObject* underPointer) override;
    void DragOverNothing() override;

private:
    SwipeTarget swipeTarget;
};

}  // namespace tolvan
