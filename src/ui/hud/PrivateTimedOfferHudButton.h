#pragma once

// The head-up display's button of the private offers: shown while private offers alone run
// (an event offer takes its place), counting down to the offer that ends last, and opening
// the shop on its private-offer tab.

#include "ui/hud/TimedOfferHudButtonBase.h"

namespace tolvan {

class PrivateTimedOfferHudButton : public TimedOfferHudButtonBase {
public:
    // Registers "Tolvan.PrivateTimedOfferHudButton" (once).
    static void RegisterType();

    bool IsButtonActive() const override;
    void OnClick() override;
    int64_t GetEndTime() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tolvan
