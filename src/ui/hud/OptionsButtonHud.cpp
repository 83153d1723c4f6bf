/*
 * Opens the bubble on a tap, closes it from a coroutine at a later pointer release, and keeps the
 * main badge at a running sum. Start subscribes to the other badges below the object; each change
 * then arrives with its old and new value and is applied as a difference. The tap, the toggle and
 * the coroutine share isOpen.
 */
#include "ui/hud/OptionsButtonHud.h"

#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

void OptionsButtonHud::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<OptionsButtonHud>("Tolvan.OptionsButtonHud")
            .Base<BaseUi>()
            .Field("button", &OptionsButtonHud::button)
            .Field("bubbleAnimator", &OptionsButtonHud::bubbleAnimator)
            .Field("mainNotificationBadge", &OptionsButtonHud::mainNotificationBadge);
        return true;
    }();
    (void)registered;
}

void OptionsButtonHud::OnSubscribe() {
    if (button) button->AddListener(Delegate<>(this, &OptionsButtonHud::OnClick));
}

void OptionsButtonHud::OnUnsubscribe() {
    if (button) button->RemoveListener(Delegate<>(this, &OptionsButtonHud::OnClick));
}

void OptionsButtonHud::Start() {
    NotificationBadge* main = mainNotificationBadge.Get();
    for (NotificationBadge* badge : gameObject()->GetComponentsInChildren<NotificationBadge>(true)) {
        // Counting the main badge as one of its own parts would feed its changes back into the
        // sum.
        if (badge == main) continue;
        badge->OnValueChanged.Subscribe(
            Delegate<BadgeValueChangedSignal>(this, &OptionsButtonHud::UpdateMainNotificationBadge));
        // The value a badge already holds enters the sum as a change from 0, since no signal will
        // report it.
        UpdateMainNotificationBadge({0, badge->Value()});
    }
}

void OptionsButtonHud::OnClick() {
    // While the bubble is open, closing it belongs to the coroutine, so a tap neither toggles nor
    // starts another one.
    if (isOpen) return;
    ToggleOpen();
    StartAutoClose();
}

void OptionsButtonHud::ToggleOpen() {
    isOpen = !isOpen;
    if (engine::Animator* animator = bubbleAnimator.Get()) animator->SetBool(AnimHashes::Show, isOpen);
}

void OptionsButtonHud::UpdateMainNotificationBadge(BadgeValueChangedSignal signal) {
    NotificationBadge* main = mainNotificationBadge.Get();
    // A main badge that follows its children adds them up itself.
    if (main == nullptr || !main->HasExplicitValue()) return;
    // With the main badge at 3, a child going from 1 to 4 makes it 6; the other children need not
    // be read.
    main->SetValue(main->Value() + signal.NewValue - signal.OldValue);
}

void OptionsButtonHud::StartAutoClose() {
    // A routine still running is stopped before its handle is replaced, so at most one watches the
    // pointer.
    if (autoClose.IsRunning()) autoClose.Stop();
    // The pointer is passed as a parameter because the coroutine frame copies parameters, while a
    // capture would live in the temporary lambda and be gone after the first suspension.
    autoClose = StartCoroutine([](OptionsButtonHud* self) -> engine::Routine {
        // The release of the tap that opened the bubble is not the one that closes it.
        co_await engine::NextFrame{};
        // The loop also ends when another caller of ToggleOpen has closed the bubble in the
        // meantime.
        while (self->isOpen) {
            if (engine::Input::GetMouseButtonUp(0)) {
                self->ToggleOpen();
                co_await engine::NextFrame{};
                co_return;
            }
            co_await engine::NextFrame{};
        }
    }(this));
}

}  // namespace tolvan
