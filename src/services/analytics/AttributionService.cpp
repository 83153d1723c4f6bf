/*
 * Bridges the game's event bus, the install-attribution SDK and the deep-link windows. Once
 * tracking is initialized it gives the SDK the player's id and starts it with this component as
 * listener; tutorial and payment events then go out through the SDK. A link arrives as JSON text,
 * is flattened into a key-value map and held until scene sync has completed, and only then is it
 * checked and dispatched to a window, the shop, the event pass or a tutorial. The link's texts
 * become enum values through the name tables below, which also turn values back into text for logs
 * and events.
 */
#include "services/analytics/AttributionService.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/config/BuildEnvironmentData.h"
#include "platform/AnalyticsSdk.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "economy/records/ProductDesc.h"
#include "services/analytics/DeepLinkTargets.h"
#include "services/analytics/IDeepLinkWindows.h"
#include "services/analytics/Tracking.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Position is meaning: index i must hold the name of the enum member with value i, because GetEnum
// casts the index to the enum and NameOf indexes with the value. A new UiType member needs its
// name at the matching place.
constexpr std::array<const char*, 8> UiTypeNames{"Settings",        "Shop",       "News",           "EventPass",
                                                 "ContextTutorial", "FriendList", "InvitationCode", "RedeemVoucher"};
constexpr std::array<const char*, 6> ShopTypeNames{"Gems",   "Coins",        "Customizations",
                                                   "Energy", "PrivateOffer", "Event"};
constexpr std::array<const char*, 1> LinkTypeNames{"OpenUi"};

// clang-format off
constexpr const char* NoNewsWarning = "HandleDeepLinkDestinations: Trying to open NewsUi, but there are no news to show, ignoring deep link...";
constexpr const char* NoEventPassWarning = "HandleDeepLinkDestinations: Trying to open EventPassUi, but there are is not EventPass to show, ignoring deep link...";
// clang-format on

template <typename E>
const auto& NamesOf() {
    // Picks the table at compile time. The last branch takes LinkType and every type not listed
    // above it, so another enum needs a branch of its own or it would be read with the link type
    // names.
    if constexpr (std::is_same_v<E, UiType>) {
        return UiTypeNames;
    } else if constexpr (std::is_same_v<E, DeepLinkShopType>) {
        return ShopTypeNames;
    } else {
        return LinkTypeNames;
    }
}

template <typename E>
std::string NameOf(E value) {
    const auto& names = NamesOf<E>();
    // A negative value becomes a huge unsigned index, so the one comparison below covers both ends
    // of the range. DeepLinkShopType 1 gives "Coins", while 7 is past the six names and gives "7".
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

std::optional<int32_t> StrictInt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" passes, while "12a", " 12", "+12", an empty text and
    // a number too large for 32 bits give no value. A leading minus is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// True when the target is connected; else logs that it is not there yet.
template <typename F>
bool Reach(const F& target, const char* what) {
    // Works for whatever tests as true when usable; here these are std::function entries, which
    // are false until an owner connects them.
    if (target) return true;
    engine::Debug::LogWarning(std::string("HandleDeepLinkDestinations: ") + what + " is not available in this client");
    return false;
}

// Does not wait: a connected target is called at once, and an unconnected one is logged and
// dropped.
void QueueWhenReady(const std::function<void()>& target, const char* what) {
    if (Reach(target, what)) target();
}

}  // namespace

template <typename E>
std::optional<E> AttributionService::GetEnum(const LinkData& map, const std::string& key) {
    auto found = map.find(key);
    // A missing key counts as member 0, so a link without "LinkType" means OpenUi and one without
    // "UiType" means Settings. Only a text that matches nothing ends in nullopt.
    if (found == map.end() || !found->second.is_string()) return static_cast<E>(0);
    const std::string text = found->second.get<std::string>();
    const auto& names = NamesOf<E>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return static_cast<E>(i);
    // Names are tried before numbers. The number is not checked against the table: for UiType "3"
    // gives EventPass, and "42" gives a value without a member, which callers must be ready for.
    if (auto number = StrictInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

int32_t AttributionService::GetInt(const LinkData& map, const std::string& key) {
    auto found = map.find(key);
    if (found != map.end() && found->second.is_string()) {
        // Numbers are taken from text only. A JSON value 7 without quotes ends in the error below,
        // while "7" gives 7.
        if (auto value = StrictInt(found->second.get<std::string>())) return *value;
    }
    engine::Debug::LogError("Error");
    return 0;
}

void AttributionService::RegisterType() {
    // The function-local static runs the registration on the first call only, so calling this
    // again is harmless.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AttributionService>("Tolvan.AttributionService");
        return true;
    }();
    (void)registered;
}

void AttributionService::Awake() { Subscribe(true); }

void AttributionService::OnDestroy() { Subscribe(false); }

void AttributionService::Subscribe(bool subscribe) {
    // Makes repeated calls with the same value do nothing, so handlers are neither added twice nor
    // removed when they were not there.
    if (subscribed == subscribe) return;
    subscribed = subscribe;
    EventBus& bus = Game::EventBus();
    bus.SetListening<TolvanEvent::TrackingInitialized>(subscribe, this, &AttributionService::OnTrackingInitialized);
    bus.SetListening<TolvanEvent::TutorialCompleted>(subscribe, this, &AttributionService::OnTutorialComplete);
    bus.SetListening<TolvanEvent::FirstPaymentSuccess>(subscribe, this, &AttributionService::OnFirstPaymentSuccess);
    bus.SetListening<TolvanEvent::PaymentSuccess>(subscribe, this, &AttributionService::OnPaymentSuccess);
}

// Runs on the event that Tracking posts after the tracker's setup, the point from which the
// analytics user id is read here.
void AttributionService::OnTrackingInitialized() {
    const std::optional<BuildEnvironmentData> environment = BuildEnvironmentData::LoadFromResources();
    if (!environment || !environment->AttributionEnabled) return;
    platform::AttributionSdk& sdk = platform::AttributionSdk::Current();
    // Placed before the Initialized check so that a later login also hands over its user id,
    // although the SDK is started only once.
    sdk.SetCustomerUserId(platform::AnalyticsSdk::Current().UserId());
    if (Initialized) return;
    // The flag is static and so shared by all instances of the component: a newly created one does
    // not start the SDK a second time.
    Initialized = true;
    // The log setting goes in before Init and Start so that it is already in force while the SDK
    // starts.
    sdk.SetDebugLog(environment->AttributionLogging);
    sdk.Init(environment->AttributionDevKey, environment->PackageName, this);
    sdk.Start();
}

void AttributionService::OnTutorialComplete() {
    platform::AttributionSdk::Current().SendEvent("af_tutorial_completion", {});
}

// The first payment reports the same tutorial completion as the tutorial's end.
void AttributionService::OnFirstPaymentSuccess() { OnTutorialComplete(); }

void AttributionService::OnPaymentSuccess(const protocol::PaymentSuccessResponseModule& payment) {
    // Shortest round-trip text with a point, whatever the device's number format.
    char revenue[64];
    // to_chars adds no terminating zero, which is why the text below is built from the start and
    // end pointers and not from the buffer alone.
    const auto written = std::to_chars(revenue, revenue + sizeof revenue, payment.localizedPrice);
    std::map<std::string, std::string> values{{"af_revenue", std::string(revenue, written.ptr)},
                                              {"af_currency", payment.realCurrencyType},
                                              {"af_quantity", "1"},
                                              {"af_content_id", std::to_string(payment.productDescId)}};
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Without a front end there is no design data to search, so this case joins that of an unknown
    // product: the purchase is still reported, just without "af_content_type".
    const auto product = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ProductDesc>(payment.productDescId) : nullptr;
    if (product != nullptr) {
        // A shop type outside the table is sent as its number.
        values["af_content_type"] = NameOf(static_cast<DeepLinkShopType>(product->shopType));
    } else {
        engine::Debug::LogWarning("AttributionService: no product record " + std::to_string(payment.productDescId) +
                                  " for the purchase's content type");
    }
    platform::AttributionSdk::Current().SendEvent("af_purchase", values);
}

void AttributionService::OnConversionDataReceived(const std::string& json) {
    engine::Debug::Log("onConversionDataReceived: " + json);
}
void AttributionService::OnConversionDataFailed(const std::string& error) {
    engine::Debug::Log("onConversionDataFailed: " + error);
}
void AttributionService::OnAppOpenAttributionFailed(const std::string& error) {
    engine::Debug::Log("onAppOpenAttributionFailure: " + error);
}

// Only logs and unpacks the link. The decision on what to open waits for scene sync, because it
// depends on the scene the player is in.
void AttributionService::OnAppOpenAttribution(const std::string& json) {
    engine::Debug::Log("onAppOpenAttribution: " + json);
    // With exceptions switched off, malformed text yields a discarded value. That is not an
    // object, so the check below handles broken JSON and a valid array or number alike.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        engine::Debug::LogError("onAppOpenAttribution: the attribution data is not a JSON object");
        return;
    }
    LinkData map;
    for (const auto& [key, value] : parsed.items()) map.emplace(key, value);
    if (!map.contains("is_first_launch")) engine::Debug::Log("onAppOpenAttribution: This is NOT deferred deep linking");
    for (const auto& [key, value] : map)
        engine::Debug::Log("Deeplink attribute: " + key + " = " +
                           (value.is_string() ? value.get<std::string>() : value.dump()));
    // The handler may run after this component is gone, so it holds a handle to test and its own
    // copy of the map instead of a raw pointer and a reference.
    engine::Handle<AttributionService> self(this);
    Game::IsSceneSyncCompleted().AddHandler([self, map] {
        if (self) self->HandleDeepLinkDestinations(map);
    });
}

// The returns in this method leave before the link is reported to analytics. A destination that is
// merely unavailable does not return: it is logged, and the link still reaches the summary and the
// report at the end.
void AttributionService::HandleDeepLinkDestinations(const LinkData& map) {
    SceneView* level = Game::GameLevel().Get();
    if (level == nullptr || !level->IsMyScene()) {
        engine::Debug::LogWarning("HandleDeepLinkDestinations: Deep links only work if the player is on his own farm");
        return;
    }
    DeepLinkTargets& targets = DeepLinkTargets::Instance();
    // The entry is tested first because calling an empty std::function throws. While nobody has
    // connected it, no tutorial counts as active.
    if (targets.IsAnyTutorialActive && targets.IsAnyTutorialActive()) {
        engine::Debug::LogWarning("HandleDeepLinkDestinations: Deep links do not work during Tutorial");
        return;
    }
    const auto linkType = GetEnum<LinkType>(map, "LinkType");
    const auto uiType = GetEnum<UiType>(map, "UiType");
    // Reached only when a text is neither a name nor a whole number; absent keys have already
    // become 0.
    if (!linkType || !uiType) {
        engine::Debug::LogError("HandleDeepLinkDestinations: the link names no known LinkType or UiType; ignored");
        return;
    }
    std::string summary = "HandleDeepLinkDestinations: LinkType: " + NameOf(*linkType);
    // A numeric text can still give a value other than OpenUi, for example "1". Such a link opens
    // nothing but is reported.
    if (*linkType != LinkType::OpenUi) {
        engine::Debug::LogError("HandleDeepLinkDestinations: could not find LinkType in the parameters");
    } else {
        summary += ", UiType: " + NameOf(*uiType);
        switch (*uiType) {
            case UiType::Settings:
                if (IDeepLinkWindows* windows = IDeepLinkWindows::Reach("HandleDeepLinkDestinations")) {
                    windows->QueueSettings();
                }
                break;
            case UiType::Shop: {
                const auto shopType = GetEnum<DeepLinkShopType>(map, "ShopType");
                if (!shopType) {
                    engine::Debug::LogError("HandleDeepLinkDestinations: the link names no known ShopType; ignored");
                    // Unlike an unavailable shop, a shop type that cannot be read ends the
                    // handling here, with no summary and no report.
                    return;
                }
                summary += ", ShopType: " + NameOf(*shopType);
                if (Reach(targets.QueueShop, "the shop")) targets.QueueShop(*shopType);
                break;
            }
            case UiType::News:
                if (IDeepLinkWindows* windows = IDeepLinkWindows::Reach("HandleDeepLinkDestinations");
                    windows != nullptr && windows->HasAnyNews()) {
                    windows->QueueNews();
                } else {
                    // Shared by two cases: the windows cannot be reached, or they can and there
                    // are no news.
                    engine::Debug::LogWarning(NoNewsWarning);
                }
                break;
            case UiType::EventPass:
                // The order matters: Reach guards the call after it. An unconnected entry
                // therefore logs two warnings, its own and this one.
                if (!Reach(targets.QueueEventPass, "the event pass") || !targets.QueueEventPass()) {
                    engine::Debug::LogWarning(NoEventPassWarning);
                }
                break;
            case UiType::ContextTutorial: {
                // An unreadable id arrives as 0 and is still looked up, so the outcome depends on
                // the tutorial data.
                const int32_t descId = GetInt(map, "TutorialDataDescId");
                summary += ", TutorialDataDescId: " + std::to_string(descId);
                std::string name;
                // The callback fills in the name, which is used only when it returns true.
                if (Reach(targets.RunContextTutorial, "the context tutorials") &&
                    targets.RunContextTutorial(descId, name)) {
                    summary += ", TutorialDataDesc: " + name;
                } else {
                    engine::Debug::LogError("HandleDeepLinkDestinations: could not find TutorialDataDesc for descId:" +
                                            std::to_string(descId));
                }
                break;
            }
            case UiType::FriendList: QueueWhenReady(targets.QueueFriendList, "the friend list"); break;
            case UiType::InvitationCode: QueueWhenReady(targets.QueueReferral, "the referral window"); break;
            case UiType::RedeemVoucher:
                if (IDeepLinkWindows* windows = IDeepLinkWindows::Reach("HandleDeepLinkDestinations")) {
                    windows->QueueVoucher();
                }
                break;
            // Catches numeric values past the last member, such as "42", which GetEnum lets
            // through.
            default: engine::Debug::LogError("HandleDeepLinkDestinations: could not find UiType"); break;
        }
    }
    engine::Debug::Log(summary);
    std::map<std::string, std::string> attribution;
    // Texts are copied as they are, because dump() would put quotes around them. Other values
    // become their JSON text, so true is sent as "true".
    for (const auto& [key, value] : map) attribution[key] = value.is_string() ? value.get<std::string>() : value.dump();
    Tracking::TrackAppDeepLink(attribution);
}

}  // namespace tolvan
