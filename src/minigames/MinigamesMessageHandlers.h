#pragma once

// The server's messages about the minigames: the running one's progress and the combo
// minigames. Registered by RegisterMinigames. Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class MinigameProgressResponseModule;
class ComboMinigameListResponseModule;
class ComboMinigameResponseModule;
}  // namespace protocol

class MinigamesMessageHandlers {
public:
    void HandleMinigameProgressUpdate(const protocol::MinigameProgressResponseModule& message);
    void HandleComboMinigameListResponse(const protocol::ComboMinigameListResponseModule& message);
    void HandleComboMinigameUpdateResponse(const protocol::ComboMinigameResponseModule& message);
};

}  // namespace tolvan
