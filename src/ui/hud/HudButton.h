#pragma once

// A plain button of the head-up display's corner menus: the house's room-decoration button.
// The corner menus sort it and the HUD fades it; a tap opens the room decoration window, and
// its badge tells whether the player owns a decoration not yet looked at in that window.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge;
class TolvanButton;

class HudButton : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<NotificationBadge> badge;

    // Registers "Tolvan.HudButton" with its fields (once).
    static void RegisterType();

    // Some owned room decoration's notification is not cleared.
    static bool HasNewDecoration();

    void UpdateBadge();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnClick();
    void OnUnlocksOrProgressionChanged();
};

}  // namespace tolvan
