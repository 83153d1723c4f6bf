#pragma once

#include <optional>

namespace tolvan {

// What the client knows about whether the player finished the tutorial.
class TutorialHacks {
public:
    TutorialHacks() = delete;

    // Stores the server's flag. The first answer posts `HasTutorialCompletedFlagInitialized`;
    // a later answer that turns the flag from false to true posts `TutorialCompleted`.
    static void HandleIsTutorialCompletedResponse(bool completed);

    // True only once the server has reported the tutorial as completed.
    static bool HasTutorialCompleted() { return hasTutorialCompletedFlag.value_or(false); }

    // Back to "unknown", both switches off (tests).
    static void Reset() {
        hasTutorialCompletedFlag.reset();
        DisableEnergyBubbleTimeout = false;
        DisableQuestPoputTimeout = false;
    }

    // Set by tutorial steps while they need a bubble to stay: the energy bubble of a harvest
    // is then not hidden after its time, and the quest popout does not close by itself.
    static inline bool DisableEnergyBubbleTimeout = false;
    static inline bool DisableQuestPoputTimeout = false;

private:
    static inline std::optional<bool> hasTutorialCompletedFlag;
};

}  // namespace tolvan
