/*
 * Registers the head-up display's kinds by name and runs the options bubble. A tap goes through
 * OnClick to ToggleOpen, which flips isOpen and the animator's bool together, and StartAutoClose
 * then polls the pointer until a release closes the bubble. Start links the inner badges to the
 * main one, which is kept as a running sum by differences.
 */
#include "ui/hud/HudButtons.h"

#include "engine/app/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/widgets/TolvanButton.h"

namespace tolvan {

namespace {

// For kinds that register no fields. The word template is needed because the type Register returns
// depends on T.
template <typename T>
void RegisterKind(const char* fullName) {
    engine::TypeRegistry::Register<T>(fullName).template Base<BaseUi>();
}

}  // namespace

void RegisterHudButtonTypes() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        RegisterKind<HudButton>("Tolvan.HudButton");
        WorldMapButtonUi::RegisterType();
        RegisterKind<OnScreenQuests>("Tolvan.OnScreenQuests");
        RegisterKind<PlayerCommunicationUiHudButton>("Tolvan.PlayerCommunicationUiHudButton");
        RegisterKind<BuildingButtonUi>("Tolvan.BuildingButtonUi");
        RegisterKind<FriendlistButtonUi>("Tolvan.FriendlistButtonUi");
        RegisterKind<GoToMyFarmUi>("Tolvan.GoToMyFarmUi");
        RegisterKind<FarmBuffUiHud>("Tolvan.FarmBuffUiHud");
        RegisterKind<EventButtonUi>("Tolvan.EventButtonUi");
        RegisterKind<StorageButtonUi>("Tolvan.StorageButtonUi");
        RegisterKind<WardrobeButtonUi>("Tolvan.WardrobeButtonUi");
        RegisterKind<PrivateTimedOfferHudButton>("Tolvan.PrivateTimedOfferHudButton");
        RegisterKind<EventTimedOfferHudButton>("Tolvan.EventTimedOfferHudButton");
        RegisterKind<MapQuestHUDButton>("Tolvan.MapQuestHUDButton");
        RegisterKind<DailyQuestsHudButton>("Tolvan.DailyQuestsHudButton");
        RegisterKind<MinigameHUD>("Tolvan.MinigameHUD");
        RegisterKind<CargoboardButtonUi>("Tolvan.CargoboardButtonUi");
        RegisterKind<JournalButtonUi>("Tolvan.JournalButtonUi");
        RegisterKind<FriendFarmInfoUi>("Tolvan.FriendFarmInfoUi");
        DirectionBubblesManagerUi::RegisterType();
        engine::TypeRegistry::Register<OrderboardHUDButton>("Tolvan.OrderboardHUDButton")
            .Base<BaseUi>()
            .Field("uiBuildingDescId", &OrderboardHUDButton::uiBuildingDescId);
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
    // The argument true takes in inactive badges too, so hidden buttons are also counted.
    for (NotificationBadge* badge : gameObject()->GetComponentsInChildren<NotificationBadge>(true)) {
        // The main badge can be among the children; its own changes fed back would make it grow by
        // itself.
        if (badge == main) continue;
        badge->OnValueChanged.Subscribe(
            Delegate<BadgeValueChangedSignal>(this, &OptionsButtonHud::UpdateMainNotificationBadge));
        // Counts the value the badge already has as a change from 0: inner badges of 2 and 3 bring
        // a main badge from 0 to 5.
        UpdateMainNotificationBadge({0, badge->Value()});
    }
}

void OptionsButtonHud::OnClick() {
    // Closing is left to the routine, so a tap on the open bubble starts no second one.
    if (isOpen) return;
    ToggleOpen();
    StartAutoClose();
}

void OptionsButtonHud::ToggleOpen() {
    // The state flips even without an animator, so the closing routine still ends.
    isOpen = !isOpen;
    if (engine::Animator* animator = bubbleAnimator.Get()) animator->SetBool("BoolShow", isOpen);
}

void OptionsButtonHud::UpdateMainNotificationBadge(BadgeValueChangedSignal signal) {
    NotificationBadge* main = mainNotificationBadge.Get();
    // A main badge that follows its children adds them up itself.
    if (main == nullptr || !main->HasExplicitValue()) return;
    // With a sum of 5, an inner badge going from 3 to 1 gives 5 + 1 - 3 = 3.
    main->SetValue(main->Value() + signal.NewValue - signal.OldValue);
}

void OptionsButtonHud::StartAutoClose() {
    // Two routines at once could both see one release and toggle twice, leaving the bubble open.
    if (autoClose.IsRunning()) autoClose.Stop();
    // The button is passed as an argument, not captured: a coroutine keeps its parameters in its
    // frame, while captures die with the temporary lambda.
    autoClose = StartCoroutine([](OptionsButtonHud* self) -> engine::Routine {
        // The release of the tap that opened the bubble is not the one that closes it.
        co_await engine::NextFrame{};
        // The loop also ends when ToggleOpen closes the bubble from elsewhere.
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
