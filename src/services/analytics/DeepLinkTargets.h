#pragma once

// The deep-link destinations whose owners are not built yet: the shop queued once its
// product data is there, the event pass, the tutorial state and the context tutorials, the
// friend list window and the referral window. Each owner connects its entry when it exists;
// an entry nobody connected is logged as unavailable and the link goes no further. The
// windows that exist are reached through IDeepLinkWindows.

#include <cstdint>
#include <functional>
#include <string>

namespace tolvan {

enum class DeepLinkShopType : int { Gems = 0, Coins = 1, Customizations = 2, Energy = 3, PrivateOffer = 4, Event = 5 };

struct DeepLinkTargets {
    // Runs once the shop's product data is there, then queues the shop on that tab.
    std::function<void(DeepLinkShopType)> QueueShop;
    // False when no running event has an event pass.
    std::function<bool()> QueueEventPass;
    std::function<bool()> IsAnyTutorialActive;
    // False when the design data has no tutorial of that id.
    std::function<bool(int32_t tutorialDataDescId, std::string& name)> RunContextTutorial;
    std::function<void()> QueueFriendList;
    std::function<void()> QueueReferral;

    static DeepLinkTargets& Instance() {
        static DeepLinkTargets targets;
        return targets;
    }
};

}  // namespace tolvan
