#pragma once

namespace tolvan {

// The combo-minigame station states.
class ComboMinigames {
public:
    ComboMinigames() = default;
};

}  // namespace tolvan
