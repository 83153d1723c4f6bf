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
    static bool HasTutorialCompleted() { return completedFlag.value_or(false); }

    // Back to "unknown" (tests).
    static void Reset() { completedFlag.reset(); }

private:
    static inline std::optional<bool> completedFlag;
};

}  // namespace tolvan
