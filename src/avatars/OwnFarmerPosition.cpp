/*
 * Reads the own farmer's position afresh on each call; empty without an own farmer.
 */
#include "avatars/OwnFarmerPosition.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"

namespace tolvan {

std::optional<engine::Vector3> OwnFarmerPosition::Position() const {
    if (const FarmerView* me = Game::Me().Get()) return me->Position();
    return std::nullopt;
}

}  // namespace tolvan
