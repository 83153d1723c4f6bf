#pragma once

// The daily quests offer themselves after the windows that mark their moment: the daily
// login window closing once they are unlocked, and the level-up window of the level that
// unlocks them.

namespace tolvan {

class DailyQuestsPopupQueue {
public:
    static constexpr float DelaySeconds = 2.3f;

    // Queues the daily quests popup (no set-up) after the delay; a scene change drops it.
    static void QueueSoon();
    // From the daily login window's close: only once the player's level has reached the
    // unlock level.
    static void QueueAfterDailyLogin();
    // From the level-up window's set-up: only at the unlock level itself.
    static void QueueAfterLevelUp();
};

}  // namespace tolvan
