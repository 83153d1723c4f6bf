#pragma once

// The common base of the two companion views: the follow routine of the player's own
// companion and the questions every companion answers.

#include <optional>

#include "avatars/ActorView.h"
#include "engine/math/Math.h"
#include "npc/CompanionData.h"

namespace tolvan {

class CompanionDesc;

class CompanionView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "CompanionView";
    static constexpr int FollowAttempts = 5;
    static constexpr float FollowDistance = 2.0f;

    // The owned companion's data; none on the farm, where the storage holds it.
    virtual std::optional<::tolvan::CompanionData> CompanionData() const = 0;
    // The own farmer starts a walk of the player's choosing: a free point 2 units from its
    // destination, up to 5 tries.
    virtual void FollowPlayerMovement(const engine::Vector3& playerDestination);
    // The base keeps the point.
    virtual engine::Vector3 FindClosestNonCompanionRepellentPointTo(const engine::Vector3& point) { return point; }
    virtual bool MoveToDestination(const engine::Vector3& destination) = 0;

    // Nothing can be dropped on a companion.
    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }

    const ::tolvan::CompanionDesc* CompanionDesc() const;
    // The player's own farmer walks with this view.
    bool IsEquippedByMe() const;

protected:
    // The five attempts, at once.
    void FollowNow(const engine::Vector3& playerDestination);
};

}  // namespace tolvan
