/*
 * Reads the level from the game's experience model on each call.
 */
#include "client/ports/PlayerExpLevel.h"

#include "core/Game.h"
#include "economy/PlayerExp.h"

namespace tolvan {

int32_t PlayerExpLevel::Level() const { return Game::PlayerExp().Level(); }

}  // namespace tolvan
