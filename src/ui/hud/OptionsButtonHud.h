#pragma once

// The options bubble: a tap opens it over the buttons it holds (the settings button among
// them), the next release of the pointer anywhere closes it. Its main badge adds up the
// badges of the buttons inside.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "ui/kernel/BaseUi.h"
#include "ui/widgets/BadgeValueChangedSignal.h"

namespace tolvan::engine {
class Animator;
}

namespace tolvan {

class NotificationBadge;
class TolvanButton;

class OptionsButtonHud : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> bubbleAnimator;
    engine::Handle<NotificationBadge> mainNotificationBadge;

    // Registers "Tolvan.OptionsButtonHud" (once).
    static void RegisterType();

    bool IsOpen() const { return isOpen; }
    void ToggleOpen();
    void UpdateMainNotificationBadge(BadgeValueChangedSignal signal);
    void OnClick();

    void Start() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void StartAutoClose();

    bool isOpen = false;
    engine::RoutineHandle autoClose;
};

}  // namespace tolvan
