#pragma once

// What the running events and the private offers show and where the player is when they start or end: the started,
// ended and compensation popups, the claim window of gained rewards, and the kind of scene
// being played. The event windows implement it (economy/events/EventWindows) and the economy
// feature installs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Port.h"
#include "economy/EventPassItemReward.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

namespace protocol {
class EventEndedResponseModule;
class PrivateOfferModule;
}

class RunningEvent;

// The texts and art of the started popup, in its started or about-to-end form.
struct EventStartedPopupContent {
    engine::SpriteRef image;
    engine::SpriteRef background;
    std::string header;
    std::string body;
    std::string subText;
    bool isAboutToEnd = false;
    // The event the popup announces, whose time left it shows.
    std::shared_ptr<RunningEvent> event;
};

// The texts, art and tier of the ended popup.
struct EventEndedPopupContent {
    std::string header;
    std::string headline;
    std::string body;
    std::string bronzeText;
    std::string silverText;
    std::string goldText;
    std::string progressBarText;
    // The three trophy rows' rewards and the trophy itself; unset without end rewards.
    bool hasRewardVisuals = false;
    engine::SpriteRef bronzeReward;
    engine::SpriteRef silverReward;
    engine::SpriteRef goldReward;
    engine::SpriteRef reward;
    std::string rewardName;
    std::string rewardType;
    float sliderMax = 0.0f;
    float sliderValue = 0.0f;
};

enum class EventSceneKind { None, Own, OthersFarm, Elsewhere };

class IEventWindows : public Port<IEventWindows> {
public:
    static constexpr const char* PortName = "IEventWindows";

    virtual ~IEventWindows() = default;

    virtual EventSceneKind CurrentScene() const = 0;
    // Opens the started popup at once.
    virtual void OpenStartedPopup(const EventStartedPopupContent& content) = 0;
    // Puts the started popup (about-to-end form), the ended popup or the compensation popup
    // into the popup queue.
    virtual void QueueStartedPopup(const EventStartedPopupContent& content) = 0;
    virtual void QueueEndedPopup(const EventEndedPopupContent& content) = 0;
    virtual void QueueCompensationPopup(const protocol::EventEndedResponseModule& notice) = 0;
    // Opens the claim window with rewards just gained.
    virtual void OpenClaimWindow(const std::shared_ptr<RunningEvent>& event,
                                 const std::vector<EventPassItemReward>& rewards, bool isPremium,
                                 bool premiumJustBought, int32_t level) = 0;
    // Puts the private offer's own window into the popup queue; `shown` runs when it shows.
    virtual void QueuePrivateOffer(const protocol::PrivateOfferModule& offer, std::function<void()> shown) = 0;
};

}  // namespace tolvan
