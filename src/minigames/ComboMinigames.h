#pragma once

#include <cstdint>
#include <map>

#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"

namespace tolvan {

// The combo-minigame stations' states by desc id.
class ComboMinigames {
public:
    ComboMinigames() = default;

    // Replaces all states, posting `OnComboMinigamesUpdate` per state with its desc id.
    void UpdateAll(const protocol::ComboMinigameListResponseModule& response);
    // Replaces one station's state; posts `OnComboMinigamesUpdate` with its desc id.
    void Update(const protocol::ComboMinigameResponseModule& state);

    std::map<int32_t, protocol::ComboMinigameResponseModule> States;
};

}  // namespace tolvan
