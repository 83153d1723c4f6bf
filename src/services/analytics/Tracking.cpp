/*
 * Static front for analytics: it listens to game events, turns them into named events with common
 * player fields, and passes them to the installed tracker. Everything it remembers sits in one
 * state object. Initialize installs the tracker and the listeners; login sets the tracker up and
 * announces that tracking is ready, and the first scene sync after that marks the player's data as
 * usable. Log and exception reports first pass a throttle. Reset removes the listeners and returns
 * the state to its defaults.
 */
#include "services/analytics/Tracking.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "net/config/BuildEnvironmentData.h"
#include "net/config/GameVersion.h"
#include "net/time/ServerTime.h"
#include "social/NewPlayerMetAnnouncementData.h"
#include "platform/AnalyticsSdk.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

constexpr std::size_t MaxDetailLength = 512;
constexpr int LoggingHardTotalLimit = 10;

// Reset replaces this object as a whole, so a new field needs a default that is right for a fresh
// start.
struct TrackingState {
    std::shared_ptr<ITracker> tracker;
    std::optional<std::string> geoCountry;
    // Stays -1, and is sent as such, when no environment record could be loaded.
    int projectId = -1;
    bool projectIdRead = false;
    bool isPlayerLoggedIn = false;
    bool isGameStarted = false;
    bool subscribed = false;
    // Separate from subscribed because the scene sync handler removes itself after its first run
    // while the others stay.
    bool sceneSyncSubscribed = false;
    int64_t loginTime = 0;
    std::optional<TrackingThrottle> exceptionThrottler;
    std::optional<TrackingThrottle> loggingThrottler;
};

// Created on first use, so callers do not depend on the order in which static objects are
// initialized.
TrackingState& State() {
    static TrackingState state;
    return state;
}

std::string FirstChars(const std::string& text, std::size_t count) { return text.substr(0, count); }

std::string LastChars(const std::string& text, std::size_t count) {
    // The size test also keeps the subtraction from wrapping below zero for short texts.
    return text.size() <= count ? text : text.substr(text.size() - count);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as it would match forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::optional<int64_t> PlatformUserId() {
    const std::string user = platform::AnalyticsSdk::Current().UserId();
    int64_t id = 0;
    const auto [end, error] = std::from_chars(user.data(), user.data() + user.size(), id);
    // Accepts only a whole number that fits 64 bits. An empty id, "12a" and -1 all count as no id,
    // and the event then goes out without "platformID".
    if (user.empty() || error != std::errc() || end != user.data() + user.size() || id == -1) return std::nullopt;
    return id;
}

}  // namespace

// Can be called again with another tracker. Exception throttling starts afresh and the player
// counts as not logged in until the next scene sync, while the logging throttle, the country and
// the game-started mark are kept.
void Tracking::Initialize(std::shared_ptr<ITracker> tracker) {
    TrackingState& state = State();
    state.tracker = std::move(tracker);
    state.exceptionThrottler.reset();
    state.isPlayerLoggedIn = false;
    Subscribe(true);
}

void Tracking::Subscribe(bool subscribe) {
    EventBus& bus = Game::EventBus();
    const auto listen = [&bus](bool on) {
        bus.SetListening<TolvanEvent::SceneRemoved>(on, &HandleSceneRemoved);
        bus.SetListening<TolvanEvent::Login>(on, &OnLoggedIn);
        bus.SetListening<TolvanEvent::OnPlayerSpawned>(on, &OnGameStarted);
        bus.SetListening<TolvanEvent::CharacterCreationOpened>(on, &OnGameStarted);
        bus.SetListening<TolvanEvent::UiBuildingUiOpened>(on, &OnBuildingUiOpened);
        bus.SetListening<TolvanEvent::MenuButtonPressed>(on, &OnMenuButtonPressed);
        bus.SetListening<TolvanEvent::NewPlayerMet>(on, &OnNewPlayerMet);
    };
    TrackingState& state = State();
    // Existing handlers are always removed first, so subscribing twice does not double them, and
    // the one-time scene sync handler is armed again.
    if (state.subscribed) {
        if (state.sceneSyncSubscribed) bus.Unlisten<TolvanEvent::SceneSynced>(&HandleSceneSynced);
        listen(false);
        state.subscribed = state.sceneSyncSubscribed = false;
    }
    if (!subscribe) return;
    bus.Listen<TolvanEvent::SceneSynced>(&HandleSceneSynced);
    listen(true);
    state.subscribed = state.sceneSyncSubscribed = true;
}

ITracker* Tracking::Tracker() { return State().tracker.get(); }

void Tracking::DetachTracker(const ITracker* tracker) {
    // Compares before clearing, so a tracker that has already been replaced cannot remove its
    // successor.
    if (State().tracker.get() == tracker) State().tracker.reset();
}

void Tracking::SetCountry(const std::string& country) { State().geoCountry = country; }

const std::optional<std::string>& Tracking::GeoCountry() { return State().geoCountry; }

std::string Tracking::GetPlatform() { return platform::AnalyticsSdk::Current().DeviceInfo().Platform; }

bool Tracking::IsTrackingAllowed() {
    ITracker* tracker = Tracker();
    // A missing or disabled tracker is a normal state and stays silent; only an enabled one that
    // is not initialized is worth a warning.
    if (tracker == nullptr || !tracker->IsEnabled()) return false;
    if (!tracker->IsInitialized()) {
        engine::Debug::LogWarning("Tracking: the analytics back end is not initialized");
        return false;
    }
    return true;
}

std::string Tracking::SceneName() {
    SceneView* level = Game::GameLevel().Get();
    // The empty text tells AddStandardFields to leave out the player's location.
    if (level == nullptr || level->SceneGroupDesc_ == nullptr) return {};
    return level->SceneGroupDesc_->name;
}

void Tracking::AddStandardFields(AnalyticsEvent& analyticsEvent) {
    TrackingState& state = State();
    // Read once: a missing record would log an error, and errors become events again.
    if (!state.projectIdRead) {
        // Set before the load: if an error logged while loading becomes an event and leads back
        // here, the second pass skips the read and does not recurse.
        state.projectIdRead = true;
        if (auto environment = BuildEnvironmentData::LoadFromResources()) state.projectId = environment->ProjectId;
    }
    // Experience, level and balances are read only after the first scene sync. Before it, the
    // balances are sent as 0, and experience, level and location are not added here.
    if (state.isPlayerLoggedIn) {
        analyticsEvent.AddParam("userXP", int32_t{Game::PlayerExp().Experience});
        analyticsEvent.AddParam("userLevel", int32_t{Game::PlayerExp().Level()});
        if (const std::string scene = SceneName(); !scene.empty()) analyticsEvent.AddParam("playerLocation", scene);
        analyticsEvent.AddParam("gemBalance", Game::Wallet().GetAmount(Wallet::HardCurrencyDescId))
            .AddParam("coinBalance", Game::Wallet().GetAmount(Wallet::SoftCurrencyDescId))
            .AddParam("energyBalance", int32_t{Game::Energy().CurrentEnergy});
    } else {
        analyticsEvent.AddParam("gemBalance", int32_t{0})
            .AddParam("coinBalance", int32_t{0})
            .AddParam("energyBalance", int32_t{0});
    }
    if (state.geoCountry) analyticsEvent.AddParam("userCountry", *state.geoCountry);
    if (const auto platformId = PlatformUserId()) analyticsEvent.AddParam("platformID", *platformId);
    analyticsEvent.AddParam("projectID", int32_t{state.projectId});
}

// Takes the event by value because the common fields are appended to it. Permission is checked
// first, so a blocked event does not touch the player's data.
void Tracking::TrackEvent(AnalyticsEvent analyticsEvent) {
    if (!IsTrackingAllowed()) return;
    AddStandardFields(analyticsEvent);
    Tracker()->RecordEvent(analyticsEvent);
}

void Tracking::TrackEventNoStandardFields(const AnalyticsEvent& analyticsEvent) {
    if (IsTrackingAllowed()) Tracker()->RecordEvent(analyticsEvent);
}

TrackingThrottle& Tracking::ExceptionThrottler() {
    auto& throttle = State().exceptionThrottler;
    // Created on first use, and again after Initialize has cleared it.
    if (!throttle) throttle.emplace();
    return *throttle;
}

TrackingThrottle& Tracking::LoggingThrottler() {
    auto& throttle = State().loggingThrottler;
    if (!throttle) throttle.emplace(LoggingHardTotalLimit);
    return *throttle;
}

void Tracking::TrackLogging(const std::string& logString, engine::LogType type) {
    TrackingThrottle& throttle = LoggingThrottler();
    // The message is registered before permission is asked, so a call that sends nothing has still
    // gone through the throttle.
    const int count = throttle.TrackEvent(logString).Count;
    if (!throttle.IsTrackingAllowed(logString)) return;
    AnalyticsEvent analyticsEvent("logs");
    analyticsEvent.AddParam("logDetail", FirstChars(logString, MaxDetailLength))
        .AddParam("logType", engine::LogTypeName(type))
        .AddParam("repetitionCount", int32_t{count});
    TrackEvent(std::move(analyticsEvent));
}

void Tracking::TrackException(const std::string& logString, const std::string& stackTrace) {
    TrackingThrottle& throttle = ExceptionThrottler();
    const int count = throttle.TrackEvent(logString).Count;
    // Leaves before the trace is cleaned, which saves thirty search passes for a report that is
    // not sent.
    if (!throttle.IsTrackingAllowed(logString)) return;
    const std::string cleaned = CleanStackTrace(stackTrace);
    const std::string detail = logString + "\n - \n" + cleaned;
    AnalyticsEvent analyticsEvent("exceptions");
    // The two fields keep opposite ends of a long trace. With a message of 400 characters, the
    // separator takes 5 and the first 107 of the trace fit here; the other field holds the last
    // 512.
    analyticsEvent.AddParam("logDetail", FirstChars(detail, MaxDetailLength))
        .AddParam("stackTrace", LastChars(cleaned, MaxDetailLength))
        .AddParam("repetitionCount", int32_t{count});
    TrackEvent(std::move(analyticsEvent));
}

// The names of this client's own stack frames: the engine stand-in and platform layers,
// the standard library and the game's namespaces, each shortened to keep more frames
// inside the 512 characters an event carries.
std::string Tracking::CleanStackTrace(std::string stackTrace) {
    static const std::array<std::pair<const char*, const char*>, 30> replacements{{
        {"(at <00000000000000000000000000000000>:0)", ""},
        {"Tolvan.", "Tv."},
        {"tolvan::engine::", "U."},
        {"engine::events::", "E."},
        {"engine::scene::", "SM."},
        {"engine::ui::", "ES."},
        {"StandaloneInputModule.", "SIM."},
        {"platform::social::", "SP."},
        {"platform::gameservices::", "GC."},
        {"Notifications.", "NS."},
        {"std::", "S."},
        {"text::", "T."},
        {"locale::", "G."},
        {"collections::", "G."},
        {"generic::", "G."},
        {"function.", "A."},
        {"function<", "A`"},
        {"kestrovi.", "kv."},
        {"pellor.", "pl."},
        {"tolvan.", "tv."},
        {"com.", "c."},
        {"module.", "m."},
        {"protocol::", "ndn."},
        {"net.", "n."},
        {"UiManager.", "UiMgr."},
        {"ThrowHelper.", "TH."},
        {"Debug:", "D:"},
        {"PlacementHandler.", "PH."},
        {"CallOverridenDebugHandler(Exception, Object)", "CODH(e,o)"},
        {"+<>c__DisplayClass", "+DC"},
    }};
    // Order matters, as each entry works on the result of those before it: "std::function<" first
    // becomes "S.function<" and then "S.A`". "tolvan::engine::" stands before the shorter
    // "engine::" entries, which would otherwise break up its matches.
    for (const auto& [from, to] : replacements) ReplaceAll(stackTrace, from, to);
    return stackTrace;
}

void Tracking::OnLoggedIn() {
    // Kept as the starting point for the loading time sent by OnGameStarted.
    State().loginTime = ServerTime::GetCurrentServerTime();
    // Setup has to come before the post, because listeners such as the attribution service read
    // the analytics user id in their handlers. The event is posted even without a tracker.
    if (ITracker* tracker = Tracker()) tracker->Setup();
    Game::EventBus().Post<TolvanEvent::TrackingInitialized>();
    TrackClientInitialize();
    TrackClientDevice();
}

void Tracking::HandleSceneSynced() {
    TrackingState& state = State();
    // Runs once per subscription. Clearing the flag below also tells Subscribe that this handler
    // is already gone.
    if (!state.sceneSyncSubscribed) return;
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(&HandleSceneSynced);
    state.sceneSyncSubscribed = false;
    state.isPlayerLoggedIn = true;
}

void Tracking::OnGameStarted() {
    TrackingState& state = State();
    // Two bus events lead here, the player's spawn and the opening of character creation;
    // whichever comes first sends the event.
    if (state.isGameStarted) return;
    AnalyticsEvent analyticsEvent("gameStarted");
    // The time since login is divided by 1000 and cut to a whole number, so a difference of 12500
    // gives 12. The level is 0 when no scene has synced yet.
    analyticsEvent
        .AddParam("loadingTime", static_cast<int32_t>((ServerTime::GetCurrentServerTime() - state.loginTime) / 1000))
        .AddParam("gameLanguage", Loca::GetLanguage())
        .AddParam("userLevel", int32_t{state.isPlayerLoggedIn ? Game::PlayerExp().Level() : 0})
        .AddParam("clientVersion", GameVersion::ClientVersionCode.value_or(""))
        .AddParam("serverVersion", GameVersion::ServerVersionCode.value_or(""));
    TrackEvent(std::move(analyticsEvent));
    // Also when tracking was not allowed: the game has started once, whatever was sent.
    state.isGameStarted = true;
}

void Tracking::Reset() {
    // Must come before the state is replaced: Subscribe reads the flags there to know which
    // handlers to remove, and with fresh flags they would stay on the bus.
    Subscribe(false);
    State() = TrackingState{};
    ResetReportState();
}

}  // namespace tolvan
