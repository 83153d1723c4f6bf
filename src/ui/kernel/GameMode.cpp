// The registry's game-mode query needs the window manager's type, so it lives here.

#include "core/Game.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

bool Game::IsGameMode() { return static_cast<bool>(UI()); }

}  // namespace tolvan
