/*
 * Compares the distance between the watched farmer and the own one after each frame's updates and
 * calls back only when the range is crossed. `playersInRange` remembers who is inside, so a farmer
 * that stays there is reported once.
 */
#include "avatars/PlayerRangeDetector.h"

#include <algorithm>
#include <utility>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/math/Transform.h"

namespace tolvan {

void PlayerRangeDetector::SetCallback(Callback inRange, Callback outRange, FarmerView* otherFarmer,
                                      float detectionRange, bool destroyAfterFirst) {
    otherPlayer = otherFarmer;
    otherPlayerTransform = otherFarmer != nullptr ? otherFarmer->transform() : nullptr;
    onInRange = std::move(inRange);
    onOutRange = std::move(outRange);
    // Kept squared to spare a root per frame: a range of 5 is compared as 25.
    sqrRangeDistance = detectionRange * detectionRange;
    destroyAfterFirstDetection = destroyAfterFirst;
}

void PlayerRangeDetector::LateUpdate() {
    FarmerView* other = otherPlayer.Get();
    const engine::Transform* otherAt = otherPlayerTransform.Get();
    const FarmerView* me = Game::Me().Get();
    if (other == nullptr || otherAt == nullptr || me == nullptr) return;
    if (other == me) {
        Destroy(this);
        return;
    }
    const float distanceSqr = engine::Vector3(otherAt->position() - me->transform()->position()).sqrMagnitude();
    const auto known = std::find(playersInRange.begin(), playersInRange.end(), other->PlayerId);
    // A farmer at exactly the range counts as outside.
    if (distanceSqr < sqrRangeDistance) {
        if (known != playersInRange.end()) return;
        // Listed before the callback runs, so a callback that reads PlayersInRange finds the
        // player there.
        playersInRange.push_back(other->PlayerId);
        if (onInRange) onInRange(*other);
        if (destroyAfterFirstDetection) Destroy(this);
    } else if (known != playersInRange.end()) {
        playersInRange.erase(known);
        if (onOutRange) onOutRange(*other);
    }
}

}  // namespace tolvan
