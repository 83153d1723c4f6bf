/*
 * Links a toggle to its tab's look and action: each change of the toggle updates the animator and
 * lastState, and switching on also runs the action given to Initialize.
 */
#include "social/ui/FriendlistTabUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

void FriendlistTabUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        ::tolvan::NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<FriendlistTabUi>("Tolvan.FriendlistTabUi")
            .Base<BaseUi>()
            .Field("animator", &FriendlistTabUi::animator)
            .Field("toggle", &FriendlistTabUi::toggle)
            .Field("NotificationBadge", &FriendlistTabUi::NotificationBadge);
        return true;
    }();
    (void)registered;
}

void FriendlistTabUi::Initialize(std::function<void()> toggleAction, bool isSelected) {
    engine::Toggle* tabToggle = toggle.Get();
    if (tabToggle == nullptr) return;
    // The listener holds a handle, so a change after the tab is gone does nothing. lastState is
    // stored because OnEnableUi shows it again when the tab is re-enabled.
    tabToggle->onValueChanged.AddListener(
        [self = engine::Handle<FriendlistTabUi>(this), action = std::move(toggleAction)](bool state) {
            FriendlistTabUi* tab = self.Get();
            if (tab == nullptr) return;
            tab->SetSelected(state);
            tab->lastState = state;
            if (state && action) action();
        });
    // Last, so that a change made by this call already reaches the listener and may run the action
    // during Initialize.
    tabToggle->SetIsOn(isSelected);
}

void FriendlistTabUi::SetVisuallyEnabled(bool state) { SetSelected(state); }

void FriendlistTabUi::SetSelected(bool state) {
    if (engine::Animator* tabAnimator = animator.Get()) tabAnimator->SetBool("Selected", state);
}

}  // namespace tolvan
