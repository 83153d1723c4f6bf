#pragma once

// A notice that shows at once and goes by itself: shown for CLOSE_DELAY, then it plays its
// disappear animation and the manager destroys it.

#include "ui/bubbles/BubbleBehaviourBase.h"

namespace tolvan {

class QuickNotifyBubbleBehaviour : public BubbleBehaviourBase {
public:
    static constexpr float CLOSE_DELAY = 2.0f;
    // Above the root, as a share of the object's height.
    static constexpr float HeightShare = 0.6f;

    void ExternalOnEnable() override;
    void ExternalUpdate() override;
    // Over the root of the object, raised by 0.6 of its height.
    void UpdatePos() { PlaceAtRoot(HeightShare * objectHeight); }
};

}  // namespace tolvan
