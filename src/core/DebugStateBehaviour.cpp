/*
 * Turns each state callback into one coloured log line, with the hash in signed decimal, so a
 * negative one reads like "STATE ENTER -5".
 */
#include "core/DebugStateBehaviour.h"

#include <string>

#include "core/ConsoleColors.h"

namespace tolvan {

void DebugStateBehaviour::OnStateEnter(std::int32_t fullPathHash) {
    ConsoleColors::Log("STATE ENTER " + std::to_string(fullPathHash), ConsoleColors::Lila);
}

void DebugStateBehaviour::OnStateExit(std::int32_t fullPathHash) {
    ConsoleColors::Log("STATE EXIT " + std::to_string(fullPathHash), ConsoleColors::Lila);
}

}  // namespace tolvan
