#pragma once

// Where a deep link's destinations are reached: the windows it queues and the state it
// checks. Each owner connects its entry when it exists (the settings popup, the shop, the
// news popup, the event pass, the friend list, the referral window and the voucher popup
// are not built yet); an entry nobody connected is logged as unavailable and the link goes
// no further.

#include <cstdint>
#include <functional>
#include <string>

namespace tolvan {

enum class DeepLinkShopType : int { Gems = 0, Coins = 1, Customizations = 2, Energy = 3, PrivateOffer = 4, Event = 5 };

struct DeepLinkTargets {
    std::function<void()> QueueSettings;
    // Runs once the shop's product data is there, then queues the shop on that tab.
    std::function<void(DeepLinkShopType)> QueueShop;
    std::function<bool()> HasAnyNews;
    std::function<void()> QueueNews;
    // False when no running event has an event pass.
    std::function<bool()> QueueEventPass;
    std::function<bool()> IsAnyTutorialActive;
    // False when the design data has no tutorial of that id.
    std::function<bool(int32_t tutorialDataDescId, std::string& name)> RunContextTutorial;
    std::function<void()> QueueFriendList;
    std::function<void()> QueueReferral;
    std::function<void()> QueueVoucher;

    static DeepLinkTargets& Instance() {
        static DeepLinkTargets targets;
        return targets;
    }
};

}  // namespace tolvan
