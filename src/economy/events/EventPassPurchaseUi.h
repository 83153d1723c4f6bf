#pragma once

// Sells the premium pass of one running event for premium currency: the event, its time
// left, the pass rewards the levels already reached would bring at once, and a confirmation
// before the request. A buy sent waits for the server's update; until then a second tap
// sends nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/EventPassItemReward.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class Price;
class RunningEvent;

class EventPassPurchaseUi : public BaseWindow {
public:
    engine::Handle<engine::Image> backgroundBacker;
    engine::Handle<engine::Image> backgroundColor;
    engine::Handle<engine::Image> backgroundGradient;
    engine::Handle<engine::Image> artworkLeft;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> buyButton;
    engine::Handle<TolvanText> titleText;
    engine::Handle<TolvanText> timeLeftText;
    engine::Handle<TolvanText> rewardsText;
    engine::Handle<TolvanText> noRewardsText;
    engine::Handle<TolvanText> priceText;
    engine::Handle<engine::Transform> parentList;
    engine::Handle<engine::Transform> list;
    // An EventPassPurchaseRowUi.
    engine::Template rowPrototype;
    int64_t lastTimeLeftSeconds = -1;
    std::shared_ptr<RunningEvent> runningEvent;
    std::vector<EventPassItemReward> rewards;

    // Registers "Tolvan.EventPassPurchaseUi" (once).
    static void RegisterType();

    void Setup(std::shared_ptr<RunningEvent> runningEvent_, std::vector<EventPassItemReward> rewards_);
    void OnPurchaseButton(const Price& price);
    void RequestPurchase();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void UpdateRewards();
    void RefreshTimeLeft();
};

}  // namespace tolvan
