#pragma once

// The event orderboard's counter of the event's order rewards claimed today, with a tooltip
// naming what they pay; once the day's limit is reached it counts down to the next server
// midnight instead.

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseUi.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

class OrderboardEventRewardsCounter : public BaseUi {
public:
    engine::Handle<IconTextUi> counterPreview;
    engine::Handle<engine::RectTransform> tooltipArea;

    // Registers "Tolvan.OrderboardEventRewardsCounter" (once).
    static void RegisterType();

    void RefreshState();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    engine::Routine UpdateSeconds();
    void Hide();

    EventSubscription eventsUpdated;
    bool countingDown = false;
};

}  // namespace tolvan
