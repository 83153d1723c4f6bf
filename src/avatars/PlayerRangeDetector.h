#pragma once

// Notices when another player's farmer comes within a range of the own farmer and when it
// leaves it again, once per frame after the frame's updates. A detector that watches the own
// farmer has nothing to detect and goes.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Transform;
}

class FarmerView;

class PlayerRangeDetector : public engine::Component {
public:
    using Callback = std::function<void(FarmerView&)>;

    void SetCallback(Callback onInRange, Callback onOutRange, FarmerView* otherFarmer, float detectionRange,
                     bool destroyAfterFirstDetection);
    void LateUpdate() override;

    const std::vector<int64_t>& PlayersInRange() const { return playersInRange; }

private:
    engine::Handle<FarmerView> otherPlayer;
    engine::Handle<engine::Transform> otherPlayerTransform;
    Callback onInRange;
    Callback onOutRange;
    float sqrRangeDistance = 0.0f;
    bool destroyAfterFirstDetection = false;
    std::vector<int64_t> playersInRange;
};

}  // namespace tolvan
