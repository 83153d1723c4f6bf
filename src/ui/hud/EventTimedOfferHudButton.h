#pragma once

// The head-up display's button of the running events' shop offers: counts down to the
// earliest end of the events with offers and opens the shop on its event tab.

#include "ui/hud/TimedOfferHudButtonBase.h"

namespace tolvan {

class EventTimedOfferHudButton : public TimedOfferHudButtonBase {
public:
    // Registers "Tolvan.EventTimedOfferHudButton" (once).
    static void RegisterType();

    bool IsButtonActive() const override;
    void OnClick() override;
    int64_t GetEndTime() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tolvan
