/*
 * Turns the server's system messages into changes of game state, events and calls into the scene.
 * The constructor registers one member function per message class on the dispatcher and then adds
 * the handlers from the feature table. What a handler learns goes into the shared Game state first
 * and is then announced on the event bus, so listeners can read the new values. Parts that may not
 * be there, such as the login component or the popups, are reached through the shared Hooks or
 * through Reach, and the handlers cope with their absence.
 */
#include "net/SystemMessageHandlers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/FeatureRegistry.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/SimpleAnnouncementData.h"
#include "engine/app/Log.h"
#include "net/ISceneViews.h"
#include "net/ISessionTracking.h"
#include "net/LoginScript.h"
#include "net/ServerAnnouncementManager.h"
#include "net/time/ServerTime.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "platform/Url.h"
#include "world/assets/AssetManager.h"
#include "world/assets/AssetStageHelper.h"

namespace tolvan {

namespace {

// A static inside a function is created on first use, so registration works whatever the start-up
// order. The list is shared by all instances and is not emptied when one of them goes.
std::vector<const protocol::ClassInfo*>& RegisteredSlot() {
    static std::vector<const protocol::ClassInfo*> classes;
    return classes;
}

// Each class once, in the order first registered, however many instances register it.
void RememberRegistered(const protocol::ClassInfo* info) {
    // Classes are compared by address, which works because a module class has a single static
    // kInfo.
    auto& classes = RegisteredSlot();
    if (std::find(classes.begin(), classes.end(), info) == classes.end()) classes.push_back(info);
}

constexpr const char* kOwner = "SystemMessageHandlers";

// HandleConsoleReply looks for this text to tell replies meant for the player from ordinary log
// output.
constexpr const char* kConsoleMarker = "quillmor4ever";

// The hook comes first and the login component is the fallback, so the setting can be switched
// through either. Only when both are missing is a warning logged.
void SetAutoReconnectEnabled(bool enabled) {
    if (SystemMessageHandlers::Hooks().SetAutoReconnectEnabled) {
        SystemMessageHandlers::Hooks().SetAutoReconnectEnabled(enabled);
    } else if (LoginScript* login = LoginScript::Instance()) {
        login->AutoReconnectEnabled = enabled;
    } else {
        engine::Debug::LogWarning("SystemMessageHandlers: no login component to switch reconnects on");
    }
}

}  // namespace

// One set of hooks for the whole program, independent of any instance, so they can be filled in
// before the handlers exist.
SystemMessageHandlerHooks& SystemMessageHandlers::Hooks() {
    static SystemMessageHandlerHooks hooks;
    return hooks;
}

const std::vector<const protocol::ClassInfo*>& SystemMessageHandlers::RegisteredClasses() { return RegisteredSlot(); }

// The message class is deduced from the handler's parameter, so a registration cannot pair a
// handler with the wrong class. The stored lambda holds a plain `this`, so the instance must live
// for as long as the dispatcher can deliver messages to it.
template <class TModule>
void SystemMessageHandlers::Register(TolvanDispatcher& dispatcher,
                                     void (SystemMessageHandlers::*handler)(const TModule&)) {
    dispatcher.AddSystemMessageHandler<TModule>([this, handler](const TModule& message) { (this->*handler)(message); });
    RememberRegistered(&TModule::kInfo);
}

SystemMessageHandlers::SystemMessageHandlers(TolvanDispatcher& dispatcher, StartCinematicSource startCinematic_)
    : startCinematic(std::move(startCinematic_)) {
    using S = SystemMessageHandlers;
    // Connection and login.
    Register(dispatcher, &S::HandleDisconnect);
    Register(dispatcher, &S::HandleLoginResponse);
    Register(dispatcher, &S::HandlePingPongResponse);
    Register(dispatcher, &S::HandleConsoleReply);
    Register(dispatcher, &S::HandleTimeResponse);
    Register(dispatcher, &S::HandleAssetStageModuleModule);
    Register(dispatcher, &S::HandleSurveyResponse);
    Register(dispatcher, &S::HandleRatingResponseModule);
    // Scene.
    Register(dispatcher, &S::HandleSceneChange);
    Register(dispatcher, &S::HandleSceneDataArrived);
    Register(dispatcher, &S::HandleLevelMoodSwitch);
    // Character and account.
    Register(dispatcher, &S::HandleInitialCharacterSelection);
    Register(dispatcher, &S::HandleSetNameFailedResponse);
    Register(dispatcher, &S::HandleSetNameSuccessResponse);
    Register(dispatcher, &S::HandleFreeNameChangeResponseModule);
    Register(dispatcher, &S::HandleAddAuthProviderResponseModule);
    Register(dispatcher, &S::HandleAccountAlreadyLinkedResponseModule);
    // Server announcements.
    Register(dispatcher, &S::HandleShowAnnouncementResponse);
    Register(dispatcher, &S::HandleClearAnnouncementResponse);
    // What the features add, in the order of the feature table.
    for (const FeatureRegistry::MessageHandlerEntry& entry : FeatureRegistry::Instance().MessageHandlers()) {
        dispatcher.AddSystemMessageHandler(entry.Info, entry.Handle);
        RememberRegistered(entry.Info);
    }
}

// The caller owns the result: only a weak pointer is kept here, so the handlers go when the last
// owner lets go, and a later call builds new ones.
std::shared_ptr<SystemMessageHandlers> SystemMessageHandlers::AttachTo(TolvanDispatcher* dispatcher,
                                                                       StartCinematicSource startCinematic) {
    if (dispatcher == nullptr) {
        engine::Debug::LogError("SystemMessageHandlers: the front end has no dispatcher to register on");
        return nullptr;
    }
    // The registrations point at the instance; a second one on the same dispatcher would
    // be refused registration after registration while replacing the first, leaving the
    // dispatcher with handlers of a destroyed instance.
    static std::weak_ptr<SystemMessageHandlers> attached;
    static const TolvanDispatcher* attachedTo = nullptr;
    // On this path the startCinematic argument is dropped and the existing instance keeps the
    // source it was built with. The dispatcher's address is compared only while that instance is
    // alive.
    if (auto existing = attached.lock(); existing && attachedTo == dispatcher) return existing;
    auto handlers = std::make_shared<SystemMessageHandlers>(*dispatcher, std::move(startCinematic));
    attached = handlers;
    attachedTo = dispatcher;
    return handlers;
}

// ---- Connection and login ----

void SystemMessageHandlers::HandleDisconnect(const protocol::DisconnectModule& message) {
    using Reason = protocol::DisconnectReason;
    // The message only decides whether automatic retries stay allowed; the loss itself reaches
    // LoginScript through the connection's OnDisconnect. After a timeout or a duplicate connection
    // they are switched off until a manual attempt switches them on again.
    switch (message.reason) {
        case Reason::Timeout:
            engine::Debug::LogError("Server disconnected us! Reason: Timeout");
            SetAutoReconnectEnabled(false);
            break;
        case Reason::DuplicateConnection:
            engine::Debug::LogWarning("Duplicate connection! Not retrying connection!");
            SetAutoReconnectEnabled(false);
            break;
        // Retries stay as they were, so LoginScript may try again on its own after a shutdown or
        // an error.
        case Reason::Shutdown:
        case Reason::Error:
            engine::Debug::LogError("Server disconnected us! Reason: " +
                                    std::string(protocol::enumName(message.reason)));
            break;
        default:
            // Logs the number, since a value this client does not know has no name to print. The
            // retry setting is left alone.
            engine::Debug::LogError("Unknown disconnect reason: " + std::to_string(static_cast<int>(message.reason)));
            break;
    }
}

void SystemMessageHandlers::HandleLoginResponse(const protocol::LoginResponseModule& message) {
    using State = protocol::LoginState;
    // Only Success gets past the switch. The other states return without reporting a login, so the
    // wait for the login answer in LoginScript goes on.
    switch (message.state) {
        case State::Enqueued: engine::Debug::Log("Login queued! Waiting for next update"); return;
        case State::Denied: engine::Debug::LogError("Login denied! User banned?"); return;
        case State::Success:
            engine::Debug::Log("Login successful, your <color=green>playerId is: " + std::to_string(message.entityId) +
                               "</color>");
            break;
        default:
            // A state this client does not know is no proof of a login: treating it as
            // success would store an unchecked player id and start the game on it.
            engine::Debug::LogError("Unknown login state: " + std::to_string(static_cast<int>(message.state)) +
                                    "; not treated as a login");
            return;
    }
    if (ISessionTracking* tracking = ISessionTracking::Reach(kOwner)) tracking->SetCountry(message.geoCountry);
    // Stored before the Login event is posted, so that listeners already find the new player id.
    Game::Account().MyPlayerId = message.entityId;
    Game::EventBus().Post<TolvanEvent::Login>(message.state);
    // Either way OnLoginSuccess of the login component is meant to run. It marks the login as
    // answered, which keeps the timeout from forcing a reconnect.
    if (Hooks().OnLoginSuccess) {
        Hooks().OnLoginSuccess();
    } else if (LoginScript* login = LoginScript::Instance()) {
        login->OnLoginSuccess();
    } else {
        engine::Debug::LogWarning("SystemMessageHandlers: no login component to report the login to");
    }
}

void SystemMessageHandlers::HandlePingPongResponse(const protocol::PingPongModule&) {
    engine::Debug::Log("** keep alive ack received");
}

// A reply that contains the marker is shown to the player as an announcement and is not logged.
// Any other reply goes to the log at the level it names.
void SystemMessageHandlers::HandleConsoleReply(const protocol::ConsoleReplyModule& message) {
    const std::string marker = kConsoleMarker;
    if (message.text.find(marker) != std::string::npos) {
        std::string text = message.text;
        // After an erase the rest of the text moves left, so the search goes on from the same
        // position. With two markers in a row between "ab" and "c", both are found at position 2
        // and "abc" is left.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            text.erase(at, marker.size());
        }
        Game::EventBus().Post<TolvanEvent::SimpleAnnouncement>(SimpleAnnouncementData{"Quillmor Fact", text});
        return;
    }
    using Level = protocol::ConsoleReplyModule::LogLevel;
    switch (message.level) {
        case Level::INFO: engine::Debug::Log(message.text); break;
        case Level::WARN: engine::Debug::LogWarning(message.text); break;
        case Level::ERROR: engine::Debug::LogError(message.text); break;
        // A reply with an unknown level is dropped without a trace.
        default: break;
    }
}

void SystemMessageHandlers::HandleTimeResponse(const protocol::TimeResponseModule& message) {
    ServerTime::TimeResponse(message.clientTime, message.serverTime);
}

void SystemMessageHandlers::HandleAssetStageModuleModule(const protocol::AssetStageModule& message) {
    // The name is empty for a stage this client does not know; the log then shows its number.
    const std::string_view name = protocol::enumName(message.stage);
    engine::Debug::Log("Asset Stage: " +
                       (name.empty() ? std::to_string(static_cast<int>(message.stage)) : std::string(name)));
    // A stage without a local counterpart gives no value, and the required stage stays as it was.
    if (const auto stage = AssetStageHelper::FromNetwork(static_cast<int32_t>(message.stage))) {
        AssetManager::Instance().SetRequiredStage(*stage);
    }
}

void SystemMessageHandlers::HandleSurveyResponse(const protocol::SurveyResponseModule& message) {
    auto replaceAll = [](std::string text, const std::string& token, const std::string& value) {
        // The search goes on behind the inserted value, so a value that contains the token cannot
        // cause an endless loop. If "{cc}" is found at position 10 and replaced by "DE", the next
        // search starts at 12.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
            text.replace(at, token.size(), value);
        }
        return text;
    };
    std::string url = replaceAll(message.url, "{uid}", std::to_string(Game::Account().MyPlayerId));
    const ISessionTracking* tracking = ISessionTracking::Reach(kOwner);
    // Without session tracking, or before it knows a country, the address gets "ZZ" instead.
    const std::optional<std::string> country = tracking ? tracking->GeoCountry() : std::nullopt;
    // The country comes from outside; encoded, it cannot change the survey address.
    url = replaceAll(std::move(url), "{cc}", platform::UrlEncode(country ? *country : std::string("ZZ")));
    // Stored before the event, which carries no data, so that listeners can read the new address
    // from Game.
    Game::SurveyURL() = std::move(url);
    Game::EventBus().Post<TolvanEvent::SurveyUpdate>();
}

void SystemMessageHandlers::HandleRatingResponseModule(const protocol::RatingResponseModule& message) {
    Game::RatingsOccurrences() = message.occurrences;
}

// ---- Scene ----

void SystemMessageHandlers::HandleSceneChange(const protocol::LoadSceneResponseModule& message) {
    Game::TravelToScene(message.sceneDescId);
}

void SystemMessageHandlers::HandleSceneDataArrived(const protocol::SceneSyncCompletedResponseModule&) {
    engine::Debug::Log("HandleSceneDataArrived received");
    // The flag marks a scene as already completed. A repeated message must not run the steps below
    // again, since they would announce the same scene twice.
    if (Game::IsSceneSyncCompleted().IsTrue()) {
        // Admit decides whether this repeat is logged; the message is ignored in either case.
        if (repeatedSyncs.Admit()) {
            engine::Debug::LogError(
                "HandleSceneDataArrived: the scene is synchronised already and no scene change came between; "
                "ignored");
        }
        return;
    }
    // The flag is set first, then the views are told, and the events follow, so listeners find the
    // scene marked as synchronised and the views informed.
    Game::IsSceneSyncCompleted().Set();
    ISceneViews* views = ISceneViews::Reach(kOwner);
    if (views != nullptr) views->SceneSyncCompleted();
    Game::EventBus().Post<TolvanEvent::SceneSynced>(Game::GameLevel());
    // Whether this is a friend's farm is known only through the views, so without them this event
    // is not posted.
    if (views != nullptr && views->IsFriendsFarm()) Game::EventBus().Post<TolvanEvent::VisitFriendFarm>();
}

void SystemMessageHandlers::HandleLevelMoodSwitch(const protocol::LevelMoodSwitchModule& message) {
    engine::Debug::Log("LevelMoodSwitchModule received: " + std::to_string(message.levelMoodFlag));
    // Tests a single bit and ignores the others: a flag of 20 (16 + 4) gives true, a flag of 15
    // gives false.
    const bool rain = (message.levelMoodFlag & 16) != 0;
    // The change is tied to the completed scene, as the message can come before it. `rain` is
    // captured by value because the message may be gone when the handler runs, and the hook is
    // looked up only then.
    Game::IsSceneSyncCompleted().AddHandler([rain] { CallHook(Hooks().EnableRain, kOwner, "EnableRain", rain); });
}

// ---- Character and account ----

void SystemMessageHandlers::HandleInitialCharacterSelection(const protocol::InitialCharacterSelectionResponseModule&) {
    // Counts as a success that does not ask for the cinematic to be skipped, so it plays if there
    // is one.
    HandleUpdateDecisionPointCompleted(true, false);
}

// resultData counts only on success: (true, true) skips the cinematic, while (true, false) and
// (false, true) do not.
void SystemMessageHandlers::HandleUpdateDecisionPointCompleted(bool success, bool resultData) {
    Game::Account().IsFirstSession = true;
    const bool skipCinematic = success ? resultData : false;
    // Both a missing source and a source that returns an empty name mean there is no cinematic,
    // and character creation then opens directly.
    const std::string cinematic = startCinematic ? startCinematic() : std::string();
    if (skipCinematic || cinematic.empty()) {
        CallHook(Hooks().SetupCharacterCreationUi, kOwner, "SetupCharacterCreationUi");
    } else {
        AssetManager::Instance().LoadScene(cinematic, true);
    }
}

void SystemMessageHandlers::HandleSetNameFailedResponse(const protocol::SetNameFailedResponseModule& message) {
    Game::EventBus().Post<TolvanEvent::NameSetInvalid>(message.reason);
}

void SystemMessageHandlers::HandleSetNameSuccessResponse(const protocol::SetNameSuccessResponseModule& message) {
    Game::EventBus().Post<TolvanEvent::NameSetValid>(message);
}

void SystemMessageHandlers::HandleFreeNameChangeResponseModule(
    const protocol::SetFreeNameChangeResponseModule& message) {
    Game::Account().UpdateFreeNameChange(message);
}

void SystemMessageHandlers::HandleAddAuthProviderResponseModule(
    const protocol::AddAuthProviderResponseModule& message) {
    using Result = protocol::AddAuthProviderResponseModule::Result;
    if (message.result != Result::Success) {
        const std::string_view name = protocol::enumName(message.result);
        engine::Debug::LogError("Failed adding auth provider to this account. Reason: " +
                                (name.empty() ? std::to_string(static_cast<int>(message.result)) : std::string(name)));
        return;
    }
    // The answer can report success and still carry no provider data, so this is checked before
    // the data is read below.
    if (message.authData.empty()) {
        engine::Debug::LogError("Failed adding auth provider to this account. Reason: the answer names no provider");
        return;
    }
    const auto provider = message.authData->provider;
    engine::Debug::Log("Successfully added auth provider '" + std::string(protocol::enumName(provider)) +
                       "' to this account");
    // The hook takes a plain number, which LoginScript casts to its own AuthProvider. The two
    // enumerations therefore have to number the providers alike.
    CallHook(Hooks().SetAuthenticationPlatform, kOwner, "SetAuthenticationPlatform", static_cast<int32_t>(provider));
}

void SystemMessageHandlers::HandleAccountAlreadyLinkedResponseModule(
    const protocol::AccountAlreadyLinkedResponseModule& message) {
    // Closed before the message is checked, so the settings window goes away even when there is no
    // popup to show. This hook may be unset.
    if (Hooks().CloseSettingsWindow) Hooks().CloseSettingsWindow();
    // The popup is handed the whole message, so it is opened only when both accounts are present.
    if (message.otherAccount.empty() || message.thisAccount.empty()) {
        engine::Debug::LogError("AccountAlreadyLinkedResponseModule without both accounts; nothing to show");
        return;
    }
    CallHook(Hooks().ShowAccountAlreadyLinkedPopup, kOwner, "ShowAccountAlreadyLinkedPopup", message);
}

// ---- Server announcements ----

void SystemMessageHandlers::HandleShowAnnouncementResponse(const protocol::ShowAnnouncementResponseModule& message) {
    // The manager decides whether it is still current; one that has already ended changes nothing.
    Game::ServerAnnouncementManager().ShowAnnouncement(message);
}

void SystemMessageHandlers::HandleClearAnnouncementResponse(const protocol::ClearAnnouncementResponseModule&) {
    Game::ServerAnnouncementManager().ClearAnnouncement();
}

}  // namespace tolvan
