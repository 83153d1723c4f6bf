#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"

namespace tolvan {

// The cooking stations' states by minigame desc id, as the server last sent them, and the
// rules the windows and bubbles read them by.
class ComboMinigames {
public:
    // The dish of a combination no known dish matches.
    static constexpr int32_t FailureComboDescId = 390001;

    ComboMinigames() = default;

    // Drops every state, then takes each of the list's.
    void UpdateAll(const protocol::ComboMinigameListResponseModule& response);
    // Replaces one station's state; posts `OnComboMinigamesUpdate` with the stored state.
    void Update(const protocol::ComboMinigameResponseModule& response);

    // The stored state; before the server sent one, a fresh state of the desc (not stored);
    // none (logged) without such a desc.
    std::optional<protocol::ComboMinigameResponseModule> GetMinigameState(int32_t descId) const;
    // Cooking or waiting for attempts; true (logged) for a minigame the client cannot know.
    bool IsOnCooldown(int32_t descId) const;
    // The first known dish whose ingredients are the provided ones in any order (counts
    // matter), else the failure dish: only discovered dishes can be recognised.
    static int32_t GetComboFromIngredients(std::span<const int32_t> knownCombos,
                                           std::span<const int32_t> providedIngredients);

    std::map<int32_t, protocol::ComboMinigameResponseModule> data;
};

}  // namespace tolvan
