/*
 * Picks a spot near the owner's destination and sends the companion there, retrying with a new
 * random direction until a walk is accepted. The subclass does the walking through
 * MoveToDestination and may shift the spot first.
 */
#include "avatars/CompanionView.h"

#include <cstdio>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

void CompanionView::FollowPlayerMovement(const engine::Vector3& playerDestination) { FollowNow(playerDestination); }

void CompanionView::FollowNow(const engine::Vector3& playerDestination) {
    for (int attempt = 0; attempt < FollowAttempts; ++attempt) {
        // Drawn anew on each attempt, so one blocked direction doesn't use up the remaining tries.
        const float angle = engine::Random::Range(0.0f, 360.0f);
        const engine::Vector3 direction = engine::Quaternion::Euler(0.0f, angle, 0.0f) * engine::Vector3::forward;
        // Turning about the y axis keeps the candidate level with the destination; angle 0 gives
        // destination + 2 * forward.
        const engine::Vector3 candidate = playerDestination + direction * FollowDistance;
        if (MoveToDestination(FindClosestNonCompanionRepellentPointTo(candidate))) return;
    }
    engine::Debug::LogWarningFormat(
        "Companion {0} failed to find path to follow its owner after {1} attempts. This probably shouldn't happen",
        gameObject()->name(), FollowAttempts);
}

const CompanionDesc* CompanionView::CompanionDesc() const {
    // Null when there is no record or it is of another kind.
    return dynamic_cast<const ::tolvan::CompanionDesc*>(ObjDesc.get());
}

bool CompanionView::IsEquippedByMe() const {
    const FarmerView* me = Game::Me().Get();
    // Compares identity, not record, so another companion of the same kind doesn't count.
    return me != nullptr && me->CompanionView.Get() == this;
}

}  // namespace tolvan
