#pragma once

// The head-up display's map-quest button: the map quest of the location it stands in, as
// progress text and bar, with a checkmark instead of the text once the quest is done. The
// corner menus sort it and the HUD fades it; its tap runs the hook that the feature owning
// the level info panel connects.

#include <functional>

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Image;
}
class TolvanText;

class MapQuestHUDButton : public TapHudButton {
public:
    // Opens the level info panel of the location's map quest, or closes it when shown.
    static inline std::function<void()> ToggleLevelInfoPanel;

    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<TolvanText> progressText;
    engine::Handle<engine::Image> progressBar;

    // Registers "Tolvan.MapQuestHUDButton" (once).
    static void RegisterType();

    // Any quest's progress: the location's map quest is looked up again.
    void HandleDailyQuestProgressUpdate();

protected:
    void OnTap() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    EventSubscription progressChanged;
};

}  // namespace tolvan
