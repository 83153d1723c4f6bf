#include "ui/UiManager.h"

#include "core/Game.h"

namespace tolvan {

void UiManager::Awake() { Game::UI() = this; }

}  // namespace tolvan
