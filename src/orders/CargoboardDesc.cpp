// The pier record's level check reads the player's level, which its record folder cannot see.
#include "orders/records/CargoboardDesc.h"

#include "core/Game.h"
#include "economy/PlayerExp.h"

namespace tolvan {

bool CargoboardDesc::IsUnlocked() const { return Game::PlayerExp().Level() >= unlockLevel; }

}  // namespace tolvan
