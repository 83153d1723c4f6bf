#pragma once

// The head-up display's daily-quests button. It is shown from the daily quests' unlock
// level on, shows the medal of the day's progress and a mark while a finished daily quest
// waits to be claimed. The corner menus sort it and the HUD fades it; its tap runs the hook
// that the feature owning the popup connects.

#include <cstdint>
#include <functional>

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Image;
}

class DailyQuestsHudButton : public TapHudButton {
public:
    // Opens the daily quests popup directly, not queued.
    static inline std::function<void()> OpenDailyQuests;

    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<engine::Image> iconImage;
    // From the daily quests' configuration when the button is created; 0 without one, which
    // keeps the button hidden.
    int32_t unlockLevel = 0;

    // Registers "Tolvan.DailyQuestsHudButton" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    // The mark and the medal, from today's daily quests.
    void HandleDailyQuestsUpdate();
    // Active exactly when the player's level has reached the unlock level.
    void ShouldShowButton();

protected:
    void OnTap() override;

private:
    bool configured = false;
    EventSubscription listChanged;
    EventSubscription entryChanged;
    EventSubscription sceneSynced;
    EventSubscription levelUp;
};

}  // namespace tolvan
