#pragma once

// One tab of the friend list window: a toggle of the tab row's group whose selection the
// tab's animator shows, with a badge for what is new under it.

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge;

class FriendlistTabUi : public BaseUi {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<::tolvan::NotificationBadge> NotificationBadge;
    bool lastState = false;

    // Registers "Tolvan.FriendlistTabUi" (once).
    static void RegisterType();

    // Every change of the toggle shows on the tab; switching on runs the action.
    void Initialize(std::function<void()> toggleAction, bool isSelected);
    // Shows the tab selected or not, without touching the toggle or the remembered state.
    void SetVisuallyEnabled(bool state);

protected:
    void OnEnableUi() override { SetSelected(lastState); }

private:
    void SetSelected(bool state);
};

}  // namespace tolvan
