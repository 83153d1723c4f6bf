/*
 * Reads and flips one flag kept in Game, whose sense is the reverse of holding: false means held.
 */
#include "net/dispatch/ModuleHold.h"

#include "core/Game.h"

namespace tolvan {

bool ModuleHold::IsHolding() { return !Game::ProcessNetworkModules(); }

void ModuleHold::Hold() { Game::ProcessNetworkModulesField() = false; }

void ModuleHold::Release() { Game::ProcessNetworkModulesField() = true; }

const bool& ModuleHold::Switch() { return Game::ProcessNetworkModulesField(); }

}  // namespace tolvan
