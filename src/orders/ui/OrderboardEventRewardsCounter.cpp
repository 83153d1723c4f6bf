/*
 * Drives a small widget that picks its own state from the running event. RefreshState is the
 * single entry point: the order window calls it on opening, and the event bus calls it whenever
 * events are updated. It hides the widget when there is nothing to count, otherwise shows either
 * the claimed count or a countdown that a coroutine rewrites each second. The widget keeps no copy
 * of the event, so each refresh looks it up anew.
 */
#include "orders/ui/OrderboardEventRewardsCounter.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "economy/Events.h"
#include "economy/records/EventDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void OrderboardEventRewardsCounter::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<OrderboardEventRewardsCounter>("Tolvan.OrderboardEventRewardsCounter")
            .Base<BaseUi>()
            .Field("counterPreview", &OrderboardEventRewardsCounter::counterPreview)
            .Field("tooltipArea", &OrderboardEventRewardsCounter::tooltipArea);
        return true;
    }();
    (void)registered;
}

void OrderboardEventRewardsCounter::OnSubscribe() {
    const engine::Handle<OrderboardEventRewardsCounter> self(this);
    // The callback holds a handle instead of this, so an event that arrives after the widget is
    // destroyed finds null and does nothing. OnUnsubscribe drops the subscription.
    eventsUpdated = EventSubscription::Listen<TolvanEvent::OnEventsUpdated>(Game::EventBus(), [self] {
        if (OrderboardEventRewardsCounter* counter = self.Get()) counter->RefreshState();
    });
}

void OrderboardEventRewardsCounter::OnUnsubscribe() { eventsUpdated.Reset(); }

void OrderboardEventRewardsCounter::Hide() { gameObject()->SetActive(false); }

// Each early return hides the widget, so a refresh after the event has ended also removes what an
// earlier one showed.
void OrderboardEventRewardsCounter::RefreshState() {
    RunningEvent* event = Game::Events().GetFirstRunningEventWithEventPass();
    if (event == nullptr) return Hide();
    const auto eventDesc = event->EventDesc();
    if (eventDesc == nullptr) {
        engine::Debug::LogError(
            "Could not update OrderboardEventRewardsCounter because the EventDesc for the running event is null. DescId:" +
            std::to_string(event->DescId));
        return Hide();
    }
    // An invalid descId in the limit means the event sets no reward limit here, which is a normal
    // case and hides the widget without a log line.
    const DescAmount& limit = eventDesc->orderboardRewardLimit;
    if (!DesignDB::IsValidDescId(limit.descId)) return Hide();
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto iconDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(limit.descId) : nullptr;
    if (iconDesc == nullptr) {
        engine::Debug::LogError("Could not display the icon for the counter because the iconDesc is null for DescId:" +
                                std::to_string(limit.descId));
        return Hide();
    }
    // The amount 1 merely completes the DescAmount for the icon lookup; the real limit is written
    // as text below.
    if (counterPreview) counterPreview->SetIcon(DescAmount::GetDescIcon(DescAmount(limit.descId, 1)));
    if (tooltipArea)
        TooltipHelper::SetupAsSimpleTooltip(
            TooltipUi::GetInstance(), tooltipArea.Get(), Loca::GetExternal("orderboards.eventrewardscounter.tooltip.header"),
            LocalizableString("orderboards.eventrewardscounter.tooltip.body", "objectname",
                              !iconDesc->locaNamePlural.empty() ? iconDesc->locaNamePlural : iconDesc->locaName, true)
                .ToString());
    // An earlier refresh may have hidden the object, so it is switched on again for both remaining
    // cases.
    gameObject()->SetActive(true);
    // With a limit of 10 and 3 claimed the text is "3/10"; at 10 claimed the test fails and the
    // countdown starts.
    if (event->ClaimedOrderboardRewardsCount < limit.amount) {
        if (counterPreview)
            counterPreview->SetText(std::to_string(event->ClaimedOrderboardRewardsCount) + "/" + std::to_string(limit.amount));
        return;
    }
    // Several event updates can arrive while the limit is reached. Stopping the earlier loop first
    // leaves one countdown writing the text.
    StopAllCoroutines();
    StartCoroutine(UpdateSeconds());
}

engine::Routine OrderboardEventRewardsCounter::UpdateSeconds() {
    // The loop has no end of its own. It asks the server time afresh on each pass instead of
    // counting down a number, so late ticks do not add up to an error.
    while (true) {
        if (counterPreview)
            counterPreview->SetText(TimeFormatter::FormatTimeString(ServerTime::GetMilisecondsToMidnightInMillis(), false));
        co_await engine::WaitForSeconds{1.0f};
    }
}

}  // namespace tolvan
