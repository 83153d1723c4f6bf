#pragma once

// The server's messages about the tutorial: its quests and whether the player finished it.
// Registered by RegisterTutorial. Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class TutorialQuestListResponseModule;
class IsTutorialCompletedResponseModule;
}  // namespace protocol

class TutorialMessageHandlers {
public:
    void HandleTutorialQuestListResponse(const protocol::TutorialQuestListResponseModule& message);
    void HandleIsTutorialCompletedResponse(const protocol::IsTutorialCompletedResponseModule& message);
};

}  // namespace tolvan
