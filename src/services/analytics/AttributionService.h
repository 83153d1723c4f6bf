#pragma once

// Connects the client to the install-attribution SDK: starts it once the analytics back
// end is set up, reports tutorial completion and purchases as the service's standard
// events, and turns a deep link that opened the app into an action in the game (queueing
// a window, a shop tab or a context tutorial), on the player's own farm only and outside
// tutorials. Each handled link is reported to analytics.

#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "platform/AttributionSdk.h"

namespace tolvan {

namespace protocol {
class PaymentSuccessResponseModule;
}

enum class LinkType : int { OpenUi = 0 };
enum class UiType : int {
    Settings = 0,
    Shop = 1,
    News = 2,
    EventPass = 3,
    ContextTutorial = 4,
    FriendList = 5,
    InvitationCode = 6,
    RedeemVoucher = 7,
};

class AttributionService : public engine::Component, public platform::AttributionListener {
public:
    using LinkData = std::map<std::string, nlohmann::json>;

    static inline bool Initialized = false;

    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void OnConversionDataReceived(const std::string& json) override;
    void OnConversionDataFailed(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& json) override;
    void OnAppOpenAttributionFailed(const std::string& error) override;

    void HandleDeepLinkDestinations(const LinkData& map);

    // The enumeration member a link value names: missing or not a text gives 0; a text is
    // a member name (letter case counts) or a whole decimal number. None when it names
    // nothing.
    template <typename E>
    static std::optional<E> GetEnum(const LinkData& map, const std::string& key);
    // A whole decimal number, else "Error" is logged and 0 returned.
    static int32_t GetInt(const LinkData& map, const std::string& key);

private:
    void OnTrackingInitialized();
    void OnTutorialComplete();
    void OnFirstPaymentSuccess();
    void OnPaymentSuccess(const protocol::PaymentSuccessResponseModule& payment);
    void Subscribe(bool subscribe);
    bool subscribed = false;
};

}  // namespace tolvan
