#pragma once

// The switchboard between the wire and the client's models: every server message that is
// not about one scene object has exactly one handler, registered on the dispatcher by the
// constructor. This class holds the handlers of the connection, the login, the scene and
// the account and the server's announcements; the constructor then registers those the
// features added to the FeatureRegistry, each bound to its feature's own models. Each
// handler forwards the message to the model on Game that owns its data, or does the few
// steps of its own that the table of that message names. Handlers never answer the server.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LogRateLimit.h"
#include "protocol/AllModules.h"

namespace tolvan {

class TolvanDispatcher;

// The calls into components that live in other parts of the client (the windows, the
// scene's mood). Each is optional: unset, the step is logged and skipped, so a handler
// never fails because a window or component does not exist (yet). The two login calls
// go to the login component when unset.
struct SystemMessageHandlerHooks {
    std::function<void()> OnLoginSuccess;
    std::function<void(bool)> SetAutoReconnectEnabled;
    std::function<void()> SetupCharacterCreationUi;
    std::function<void(int32_t provider)> SetAuthenticationPlatform;
    std::function<void()> CloseSettingsWindow;
    std::function<void(const protocol::AccountAlreadyLinkedResponseModule&)> ShowAccountAlreadyLinkedPopup;
    std::function<void(bool)> EnableRain;
};

class SystemMessageHandlers {
public:
    // The scene a new player's first session starts with as a cinematic; empty for none.
    using StartCinematicSource = std::function<std::string()>;

    // Registers its own handlers and then the features' on the dispatcher, one per message
    // class. Without a start cinematic source a first session goes straight to the
    // character creation.
    explicit SystemMessageHandlers(TolvanDispatcher& dispatcher, StartCinematicSource startCinematic = {});

    // Builds the handlers on the dispatcher for its owner (the front end) to keep for the
    // run. A dispatcher that has them already gets no second set: those are returned, with
    // the start cinematic source they were built with. Nothing for no dispatcher.
    static std::shared_ptr<SystemMessageHandlers> AttachTo(TolvanDispatcher* dispatcher,
                                                           StartCinematicSource startCinematic = {});

    // The hooks shared by every instance.
    static SystemMessageHandlerHooks& Hooks();

    // The message classes the constructor registers, its own and the features', in
    // registration order.
    static const std::vector<const protocol::ClassInfo*>& RegisteredClasses();

    // Connection and login.
    void HandleDisconnect(const protocol::DisconnectModule& message);
    void HandleLoginResponse(const protocol::LoginResponseModule& message);
    void HandlePingPongResponse(const protocol::PingPongModule& message);
    void HandleConsoleReply(const protocol::ConsoleReplyModule& message);
    void HandleTimeResponse(const protocol::TimeResponseModule& message);
    void HandleAssetStageModuleModule(const protocol::AssetStageModule& message);
    void HandleSurveyResponse(const protocol::SurveyResponseModule& message);
    void HandleRatingResponseModule(const protocol::RatingResponseModule& message);
    // Scene.
    void HandleSceneChange(const protocol::LoadSceneResponseModule& message);
    void HandleSceneDataArrived(const protocol::SceneSyncCompletedResponseModule& message);
    void HandleLevelMoodSwitch(const protocol::LevelMoodSwitchModule& message);
    // Character and account.
    void HandleInitialCharacterSelection(const protocol::InitialCharacterSelectionResponseModule& message);
    void HandleUpdateDecisionPointCompleted(bool success, bool resultData);
    void HandleSetNameFailedResponse(const protocol::SetNameFailedResponseModule& message);
    void HandleSetNameSuccessResponse(const protocol::SetNameSuccessResponseModule& message);
    void HandleFreeNameChangeResponseModule(const protocol::SetFreeNameChangeResponseModule& message);
    void HandleAddAuthProviderResponseModule(const protocol::AddAuthProviderResponseModule& message);
    void HandleAccountAlreadyLinkedResponseModule(const protocol::AccountAlreadyLinkedResponseModule& message);
    // Server announcements.
    void HandleShowAnnouncementResponse(const protocol::ShowAnnouncementResponseModule& message);
    void HandleClearAnnouncementResponse(const protocol::ClearAnnouncementResponseModule& message);

private:
    template <class TModule>
    void Register(TolvanDispatcher& dispatcher, void (SystemMessageHandlers::*handler)(const TModule&));

    StartCinematicSource startCinematic;
    // A server that says again and again that the scene is synchronised would restart the
    // scene's music and every listener of the sync each time; the repeats are dropped and
    // their lines held to a few a second.
    LogRateLimit repeatedSyncs{"SystemMessageHandlers: repeated scene syncs ignored"};
};

}  // namespace tolvan
