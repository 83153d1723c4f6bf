#pragma once

// Makes the timer bubble of a growing plot or a building site: the bubble from the visual
// database's template as a child of the window manager, bound to its object and driven by
// the given behaviour, with its progress bar under it. Nothing without a window manager or
// template; the owner then runs its timer without a bubble.

#include <memory>

namespace tolvan {

class ConstructionBubbleBehaviourBase;
class ConstructionBubbleProgressBar;
class ConstructionBubbleUi;
class ObjView;

struct SpawnedConstructionBubble {
    ConstructionBubbleUi* Bubble = nullptr;
    ConstructionBubbleProgressBar* ProgressBar = nullptr;
};

class ConstructionBubbleSpawner {
public:
    static SpawnedConstructionBubble Spawn(std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour, ObjView* owner,
                                           bool fadeIn);
    // Destroys the bubble with its progress bar; nothing for none.
    static void Destroy(ConstructionBubbleUi* bubble);
};

}  // namespace tolvan
