#pragma once

// The event model's windows and its view of the current scene, on the window manager.

#include "economy/IEventWindows.h"

namespace tolvan {

class EventWindows : public IEventWindows {
public:
    EventSceneKind CurrentScene() const override;
    void OpenStartedPopup(const EventStartedPopupContent& content) override;
    void QueueStartedPopup(const EventStartedPopupContent& content) override;
    void QueueEndedPopup(const EventEndedPopupContent& content) override;
    void QueueCompensationPopup(const protocol::EventEndedResponseModule& notice) override;
    void OpenClaimWindow(const std::shared_ptr<RunningEvent>& event, const std::vector<EventPassItemReward>& rewards,
                         bool isPremium, bool premiumJustBought, int32_t level) override;
    void QueuePrivateOffer(const protocol::PrivateOfferModule& offer, std::function<void()> shown) override;
};

}  // namespace tolvan
