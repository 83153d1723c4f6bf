/*
 * Hooks the event windows into the rest of the client. The entry point installs the window port
 * and two routes to the pass at once, and hands type registration and holder binding to the
 * feature registry as callbacks. The event button opens the pass directly, while a deep link puts
 * it in the popup queue; both give the pass its event before it shows.
 */
#include "economy/feature/EventFeature.h"

#include <memory>

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "economy/Events.h"
#include "economy/events/EventClaimUi.h"
#include "economy/events/EventCompensationPopup.h"
#include "economy/events/EventEndedPopup.h"
#include "economy/events/EventPassPurchaseUi.h"
#include "economy/events/EventPassUi.h"
#include "economy/events/EventStartedPopup.h"
#include "economy/events/EventWindows.h"
#include "economy/events/PrivateOfferUi.h"
#include "services/analytics/DeepLinkTargets.h"
#include "ui/hud/EventButtonUi.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

void RegisterEventTypes() {
    EventStartedPopup::RegisterType();
    EventEndedPopup::RegisterType();
    EventCompensationPopup::RegisterType();
    EventPassUi::RegisterType();
    EventPassPurchaseUi::RegisterType();
    EventClaimUi::RegisterType();
    PrivateOfferUi::RegisterType();
}

void BindEventWindowHolders() {
    BindUiHolder<PrivateOfferUi>("PrivateOfferUi", TOLVAN_UI_PREFAB_GETTER(ShopWindows, PrivateOfferUi));
    BindUiHolder<EventPassUi>("EventPassUi", TOLVAN_UI_PREFAB_GETTER(EventElements, EventPassUi), false);
    BindUiHolder<EventClaimUi>("EventClaimUi", TOLVAN_UI_PREFAB_GETTER(EventElements, EventClaimUi));
    BindUiHolder<EventStartedPopup>("EventStartedPopup", TOLVAN_UI_PREFAB_GETTER(Popups, EventStartedPopup), false);
    BindUiHolder<EventEndedPopup>("EventEndedPopup", TOLVAN_UI_PREFAB_GETTER(Popups, EventEndedPopup), false);
}

// Does nothing without a UI manager or a pass instance. The event is set before the window opens,
// so the pass never opens through here without the event it was asked for.
void OpenEventPass(const std::shared_ptr<RunningEvent>& event) {
    UiManager* ui = Game::UI().Get();
    EventPassUi* pass = ui != nullptr ? ui->GetUiElementInstance<EventPassUi>() : nullptr;
    if (pass == nullptr) return;
    pass->SetEvent(event);
    pass->Open();
}

// A deep link to the pass opens it through the popup queue, on the first event with a pass.
bool QueueEventPass() {
    // The lookup yields a raw pointer, so the event is fetched again by its UniqueId as a shared
    // one. The queued callback keeps that copy, since it may run after this function has returned.
    RunningEvent* first = Game::Events().GetFirstRunningEventWithEventPass();
    UiManager* ui = Game::UI().Get();
    // False tells the caller that nothing was queued.
    if (first == nullptr || ui == nullptr) return false;
    ui->EnqueueUiElement<EventPassUi>(
        [event = Game::Events().FindShared(first->UniqueId)](EventPassUi& pass) { pass.SetEvent(event); });
    return true;
}

}  // namespace

void RegisterEventFeature(FeatureRegistry& registry) {
    // Static because the port is given its address, which has to stay valid after this function
    // returns.
    static EventWindows windows;
    IEventWindows::Install(&windows);
    EventButtonUi::OpenEventPass() = &OpenEventPass;
    DeepLinkTargets::Instance().QueueEventPass = &QueueEventPass;
    registry.AddTypes(&RegisterEventTypes);
    registry.AddWindowHolders(&BindEventWindowHolders);
}

}  // namespace tolvan
