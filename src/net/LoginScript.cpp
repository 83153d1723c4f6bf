/*
 * Runs the client's login as a chain of callbacks: Start picks the entry step, StartConnection
 * leads to Connect, and the status and authentication answers lead on to OnAuthSuccess, which
 * opens the game connection. OnLoginSuccess, called from the system-message handlers, closes the
 * chain. Failed status checks, failed authentications and lost connections meet in
 * CheckAutoReconnect, which either schedules another attempt or leaves the choice to the reconnect
 * screen. Since those callbacks run inside the object that reports, replaced proxies and
 * connections are moved to retired lists that Update empties one frame later.
 */
#include "net/LoginScript.h"

#include <cstdint>
#include <exception>
#include <sstream>

#include <boost/asio/ip/address.hpp>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/config/BuildEnvironment.h"
#include "net/config/BuildEnvironmentData.h"
#include "net/login/FacebookConnect.h"
#include "net/config/GameServerConfig.h"
#include "net/dispatch/ModuleHold.h"
#include "net/login/SocialPlatformConnect.h"
#include "net/ISessionTracking.h"
#include "net/SystemMessageHandlers.h"
#include "net/time/TimeSyncBehaviour.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "platform/DeviceNetwork.h"
#include "platform/Permissions.h"
#include "platform/SystemBrowser.h"

namespace tolvan {

namespace {
// Returns a reference to the pointer, so Start and OnDestroy can write through it. The slot does
// not own the component and stays null until Start has run.
LoginScript*& InstanceSlot() {
    static LoginScript* instance = nullptr;
    return instance;
}

// The child of `root` at the '/'-separated `path`, or nullptr.
engine::GameObject* FindChild(engine::GameObject* root, const std::string& path) {
    // Goes down one level per path part, so "Button/Text" first looks for "Button" among the
    // direct children and then for "Text" below it. Among children of the same name the first one
    // wins. An empty path has no parts and gives back `root` itself; a null root gives null.
    engine::GameObject* current = root;
    std::stringstream parts(path);
    std::string part;
    while (current && std::getline(parts, part, '/')) {
        // Reset for each part, so a part without a match makes `current` null and ends the loop
        // instead of carrying on from the parent.
        engine::GameObject* next = nullptr;
        for (engine::Transform* child : current->transform()->children()) {
            if (child->gameObject()->name() == part) {
                next = child->gameObject();
                break;
            }
        }
        current = next;
    }
    return current;
}

// A missing child, or a child without a Text component, is passed over silently, so a popup laid
// out differently only loses that text.
void SetChildText(engine::GameObject* root, const std::string& path, const std::string& text) {
    if (engine::GameObject* child = FindChild(root, path)) {
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
    }
}
}  // namespace

const std::vector<std::pair<std::string, float>>& LoginScript::ProgressLabels() {
    // The sum is 1 + 2 + 5 + 1 + 1 + 80 + 10 = 100, so raising one weight means lowering another
    // by as much. The list is built on the first call and lives to the end of the program, which
    // keeps the returned reference valid.
    static const std::vector<std::pair<std::string, float>> labels{
        {LabelStartup, 1.0f},        {LabelStatus, 2.0f},         {LabelAuthentication, 5.0f}, {LabelConnecting, 1.0f},
        {LabelCheckingAssets, 1.0f}, {LabelAssetDownload, 80.0f}, {LabelConnected, 10.0f},
    };
    return labels;
}

LoginScript* LoginScript::Instance() { return InstanceSlot(); }

void LoginScript::RegisterType() {
    // The initialiser of a static local runs once, so further calls to RegisterType do not
    // register the type again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<LoginScript>("Tolvan.LoginScript")
            .Field("introScreen", &LoginScript::introScreen)
            .Field("reconnectScreen", &LoginScript::reconnectScreen)
            .Field("protocolMismatchScreen", &LoginScript::protocolMismatchScreen)
            .Field("permissionRequestPopup", &LoginScript::permissionRequestPopup);
        return true;
    }();
    (void)registered;
}

void LoginScript::OnDestroy() {
    // Clears the slot only if it still points here. If another LoginScript has started in the
    // meantime, the slot belongs to that one and must stay.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    ILoginFlow::Leave(this);
    // The callbacks held by the proxies and the connection capture `this`, so none of these
    // objects may outlive the component.
    statusProxy.reset();
    authProxy.reset();
    serverConnection.reset();
}

bool LoginScript::IsIntroScreenShown() const { return introScreen && introScreen->IsShownInScene(); }

void LoginScript::Start() {
    screensInitialized = false;
    isFirstConnectionTry = true;
    // Set before the hooks are filled in below, because they find the component through
    // Instance().
    InstanceSlot() = this;
    ILoginFlow::Enter(this);
    if (introScreen) {
        introScreen->RegisterProgressItems(ProgressLabels());
        // The permission is looked up once, here, and the result decides which action the screen's
        // transition will run: connecting at once, or asking first.
        if (platform::Permissions::Current().HasUserAuthorizedPermission(platform::Permissions::WriteExternalStorage)) {
            introScreen->SetStartingTransitionAction([this] { StartConnection(); });
        } else {
            introScreen->SetStartingTransitionAction([this] { OpenPermissionRequestPopup(); });
        }
        // The lambda takes the component as a parameter and captures nothing. Parameters are
        // copied into the coroutine's frame, whereas captures would live in the temporary lambda
        // object, which is gone by the time the routine resumes after its first wait.
        StartCoroutine([](LoginScript* self) -> engine::Routine {
            co_await engine::NextFrame{};
            // Checked again because the screen may have gone away during the frame of waiting.
            if (self->introScreen) self->introScreen->SetEnabled();
        }(this));
    } else {
        // A scene without an intro screen (tools) starts at once.
        StartCoroutine([](LoginScript* self) -> engine::Routine {
            co_await engine::NextFrame{};
            self->StartConnection();
        }(this));
    }
    Game::SocialPlatform().LoadAuthenticationPreference();
    // At once, not at the first sign-in: that may never come on a run without a network.
    AuthenticationProxy::MoveLegacyGuestId();
    Game::Facebook().Init();

    // The system-message handlers reach the login flow through these.
    SystemMessageHandlerHooks& hooks = SystemMessageHandlers::Hooks();
    // The hooks outlive this component, so they ask for Instance() on every call instead of
    // capturing `this`. After OnDestroy has cleared the slot they do nothing.
    hooks.OnLoginSuccess = [] {
        if (LoginScript* login = Instance()) login->OnLoginSuccess();
    };
    hooks.SetAutoReconnectEnabled = [](bool enabled) {
        if (LoginScript* login = Instance()) login->AutoReconnectEnabled = enabled;
    };
    hooks.SetAuthenticationPlatform = [](std::int32_t provider) {
        Game::SocialPlatform().SetAuthenticationPlatform(static_cast<AuthProvider>(provider));
    };
}

// The order matters. A connection lost during serverConnection->Update() calls OnDisconnect, which
// moves the connection to the retired list while its own Update is still on the stack. Because the
// lists are emptied first, it is destroyed at the start of the next Update, when that call has
// returned.
void LoginScript::Update() {
    RetireProxies();
    if (serverConnection) serverConnection->Update();
}

// Must not be called from a proxy or connection callback: it would destroy the object whose code
// is still running.
void LoginScript::RetireProxies() {
    retiredStatusProxies.clear();
    retiredAuthProxies.clear();
    retiredConnections.clear();
}

// With a popup, the request and the wait for its result begin when the button is pressed. Without
// one, the request is made at once and the routine at the end of the method does the waiting. Both
// ways end in StartConnection.
void LoginScript::OpenPermissionRequestPopup() {
    engine::GameObject* popup = permissionRequestPopup.Get();
    if (!popup) {
        engine::Debug::LogError("LoginScript: no permission popup in the scene; asking for the permission directly");
        platform::Permissions::Current().RequestUserPermission(platform::Permissions::WriteExternalStorage);
    } else {
        popup->SetActive(true);
        SetChildText(popup, "Header", Loca::GetExternal("intro_screen.popup.header"));
        SetChildText(popup, "Message", Loca::GetExternal("intro_screen.popup.message"));
        SetChildText(popup, "Button/Text", Loca::GetExternal("intro_screen.popup.ok"));
        if (engine::GameObject* buttonObject = FindChild(popup, "Button")) {
            if (auto* button = buttonObject->GetComponent<engine::Button>()) {
                // The button does not close the popup; it asks again each time.
                button->onClick.AddListener([this] {
                    platform::Permissions::Current().RequestUserPermission(platform::Permissions::WriteExternalStorage);
                    // A second press replaces the running wait. Two waits side by side would both
                    // see the permission granted and call StartConnection twice.
                    if (permissionPoll.IsRunning()) permissionPoll.Stop();
                    permissionPoll = StartCoroutine([](LoginScript* self) -> engine::Routine {
                        while (!platform::Permissions::Current().HasUserAuthorizedPermission(
                            platform::Permissions::WriteExternalStorage)) {
                            co_await engine::NextFrame{};
                        }
                        self->StartConnection();
                    }(this));
                });
            }
        }
        return;
    }
    // Reached only without a popup. The grant is found by asking once per frame, so a refusal just
    // keeps the routine waiting.
    permissionPoll = StartCoroutine([](LoginScript* self) -> engine::Routine {
        while (!platform::Permissions::Current().HasUserAuthorizedPermission(
            platform::Permissions::WriteExternalStorage)) {
            co_await engine::NextFrame{};
        }
        self->StartConnection();
    }(this));
}

void LoginScript::StartConnection() {
    SetIntroMessage("intro_screen.message.startup", LabelStartup);
    if (engine::GameObject* popup = permissionRequestPopup.Get()) engine::Object::Destroy(popup);
    Connect(false);
}

// Does nothing in a scene without an intro screen, so the login steps can call it unconditionally.
// The labels passed by this class come from the list that Start registered with the screen.
void LoginScript::SetIntroMessage(const std::string& locaKey, const std::string& progressLabel, float progress) {
    if (!introScreen) return;
    introScreen->SetLoadingBarMessage(Loca::GetExternal(locaKey));
    introScreen->SetLoadingBarProgress(progressLabel, progress);
}

// Starts one attempt. Automatic attempts are counted before they run, while any other attempt
// resets the count and switches automatic retries back on. With a limit of 3, the losses find
// counts of 0, 1 and 2 and each schedules a retry; the next loss finds 3 and schedules none.
void LoginScript::Connect(bool isAutoReconnect) {
    if (isAutoReconnect) {
        ++autoReconnectTries;
    } else {
        AutoReconnectEnabled = true;
        autoReconnectTries = 0;
    }
    // Connect runs for every attempt, but the buttons need their listeners once. Adding them each
    // time would make one press start several reconnects.
    if (!screensInitialized) {
        if (protocolMismatchScreen) protocolMismatchScreen->AddButtonListener([this] { ExitAndOpenAppStore(); });
        if (reconnectScreen) reconnectScreen->AddButtonListener([this] { Reconnect(false); });
        screensInitialized = true;
    }
    if (serverConnection) {
        // A live connection is left alone and the attempt ends here. Callers who want to replace
        // it go through Reconnect, which disconnects first.
        if (serverConnection->IsConnected()) {
            engine::Debug::LogError("Connection already existing...");
            return;
        }
        serverConnection->Disconnect();
    }
    engine::Debug::Log("Establishing connection to server...  AutoReconnectEnabled: " +
                       std::string(AutoReconnectEnabled ? "True" : "False") +
                       " autoReconnectTries: " + std::to_string(autoReconnectTries));
    ModuleHold::Release();
    redirectedToAlternative = false;

    std::optional<BuildEnvironmentData> environment = BuildEnvironmentData::LoadFromResources();
    // Declared outside the try block so that the handler can name the host. It is still empty
    // there if the failure came before the host was worked out.
    std::string finalHost;
    try {
        // Thrown so that an unreadable environment takes the same path as any other failure in
        // this block: the catch below, which treats it as a lost attempt.
        if (!environment) throw std::runtime_error("The build environment could not be read");
        networkConfig = NetworkConfig(*environment);
        // Each value from the build environment is handed to its GetCustom function and replaced
        // by the result, which is how an address stored by SetServer gets in. All of this has to
        // happen before the final host string is built.
        networkConfig.NetworkLayer =
            EnumHelper::ToEnum<NetworkLayerTypes>(GameServerConfig::GetCustomNetworkLayer(networkConfig.NetworkLayer));
        networkConfig.Host = GameServerConfig::GetCustomGameHost(networkConfig.Host);
        networkConfig.Port = GameServerConfig::GetCustomGamePort(networkConfig.Port);
        networkConfig.AuthenticationProtocol =
            GameServerConfig::GetCustomAuthProtocol(networkConfig.AuthenticationProtocol);
        networkConfig.AuthenticationHost = GameServerConfig::GetCustomAuthHost(networkConfig.AuthenticationHost);
        networkConfig.AuthenticationPort = GameServerConfig::GetCustomAuthPort(networkConfig.AuthenticationPort);
        finalHost = networkConfig.GetFinalHostString();

        if (networkConfig.Host == "localhost" || networkConfig.Host == "127.0.0.1") {
            const std::string localIp = GetLocalIp();
            engine::Debug::Log("Detected host '" + networkConfig.Host + "', changing to " + localIp);
            networkConfig.Host = localIp;
            // The string was built from the old host, so it has to be built again after the
            // change.
            finalHost = networkConfig.GetFinalHostString();
        }
        engine::Debug::Log("Connecting to host '" + finalHost + "'");
        SetIntroMessage("intro_screen.message.status", LabelStatus);
        StartStatusCheck();
    } catch (const std::exception& e) {
        // Only failures thrown while the attempt is being set up arrive here; a status check that
        // fails later reports through OnStatusResponseFailed.
        CheckAutoReconnect();
        engine::Debug::LogError("Error connecting to server: '" + finalHost + "'\n" + e.what());
    }
}

// Checks the server that networkConfig names at this moment, so the configuration must be complete
// before the call. OnStatusResponse also calls this for a redirect, from inside the old proxy's
// callback, which is why that proxy is moved aside and not destroyed.
void LoginScript::StartStatusCheck() {
    if (statusProxy) {
        // Its answer belongs to an attempt that is over; it may still be on its way.
        statusProxy->Abort();
        retiredStatusProxies.push_back(std::move(statusProxy));
    }
    statusProxy = std::make_unique<StatusProxy>(
        networkConfig, [this](bool matching, bool newer) { OnStatusResponse(matching, newer); },
        [this](const std::string& message) { OnStatusResponseFailed(message); });
    statusProxy->GetStatus();
}

// The version flag is looked at before the protocol flag. A newer client with an alternative
// environment starts a second status check there, even if the protocol matches. Without an
// alternative it falls through, and the protocol flag alone decides between authentication and the
// mismatch screen.
void LoginScript::OnStatusResponse(bool isProtocolMatching, bool isClientVersionCodeNewer) {
    if (isClientVersionCodeNewer) {
        if (redirectedToAlternative) {
            // The alternative's server is older too: redirecting again would never end.
            engine::Debug::LogError(
                "Client VersionCode newer than the alternative environment's server as well! Not redirecting again.");
            ShowProtocolMismatch();
            return;
        }
        engine::Debug::LogWarning("Client VersionCode newer! Switching to alternative network configuration!");
        // Posted before it is known whether an alternative exists, so listeners cannot take it as
        // proof that the host will change.
        Game::EventBus().Post<TolvanEvent::ClientNewerRedirect>();
        std::optional<BuildEnvironmentData> environment = BuildEnvironmentData::LoadFromResources();
        if (environment && environment->AlternativeEnvironmentData) {
            // Set before the new check starts, so that its answer already finds the flag and
            // cannot cause another redirect.
            redirectedToAlternative = true;
            // Replaces the whole configuration. The custom values that Connect applied are not
            // applied again, so the alternative is used exactly as the environment data gives it.
            networkConfig = NetworkConfig(*environment->AlternativeEnvironmentData);
            engine::Debug::Log("Connecting to alternative host '" + networkConfig.GetFinalHostString() + "'");
            StartStatusCheck();
            return;
        }
        engine::Debug::LogWarning(
            "Client VersionCode newer, but no alternative is set up! Keep using normal network configuration...");
    }
    if (isProtocolMatching) {
        engine::Debug::Log("Protocol versions match, proceeding with authentication...");
        SetIntroMessage("intro_screen.message.authentication", LabelAuthentication);
        if (authProxy) retiredAuthProxies.push_back(std::move(authProxy));
        authProxy = std::make_unique<AuthenticationProxy>(
            networkConfig, [this](const GameserverLoginData& data) { OnAuthSuccess(data); },
            [this](const std::string& message) { OnAuthFailed(message); });
        authProxy->IsTokenValid();
        authProxy->Login();
        return;
    }
    engine::Debug::LogError("Protocol version mismatch!");
    ShowProtocolMismatch();
}

// No retry is scheduled on this path. The way on is the screen's button, which Connect tied to
// ExitAndOpenAppStore.
void LoginScript::ShowProtocolMismatch() {
    if (protocolMismatchScreen) protocolMismatchScreen->SetEnabled();
}

// An unanswered or failed status check counts as a lost attempt; the message text is not used.
void LoginScript::OnStatusResponseFailed(const std::string& /*message*/) { CheckAutoReconnect(); }

void LoginScript::OnAuthSuccess(const GameserverLoginData& loginData) {
    engine::Debug::Log("Authentication token fetched successfully, trying to connect to gameserver now...");
    SetIntroMessage("intro_screen.message.connecting", LabelConnecting);
    // Cleared before the new connection exists, because the timeout routine below reads it to tell
    // whether this attempt was answered.
    gotLoginResponse = false;
    if (serverConnection) retiredConnections.push_back(std::move(serverConnection));
    // Modules an earlier connection left held back belong to a scene this one never shows.
    if (TolvanDispatcher* dispatcher = TolvanDispatcher::Instance()) dispatcher->ClearHeldModules();
    try {
        serverConnection = std::make_unique<ServerConnection>();
        serverConnection->InitializeNetworkLayer(networkConfig.NetworkLayer);
        // Set before Connect, so that a loss during connecting is reported too.
        serverConnection->OnDisconnect = [this] { OnDisconnect(); };
        serverConnection->Connect(networkConfig.GetFinalHostString(), networkConfig.Port, loginData);
    } catch (const std::exception& e) {
        // Handled as a loss: the login timeout below forces a new attempt.
        engine::Debug::LogError(std::string("Error connecting to server: '") + networkConfig.GetFinalHostString() +
                                "'\n" + e.what());
    }
    // The timer of an earlier attempt would find the flag just cleared and cut this attempt short.
    // One started 7 s ago, for example, would force a reconnect after only 3 s.
    if (loginTimeoutCR.IsRunning()) loginTimeoutCR.Stop();
    loginTimeoutCR = StartCoroutine([](LoginScript* self) -> engine::Routine {
        co_await engine::WaitForSeconds{MaxLoginResponseTime};
        if (self->gotLoginResponse) co_return;
        // Cleared here and in OnLoginSuccess, so the timeout is reported at most once after Start,
        // and only if no login has succeeded before it.
        if (self->isFirstConnectionTry) {
            self->isFirstConnectionTry = false;
            if (ISessionTracking* tracking = ISessionTracking::Reach("LoginScript")) {
                tracking->TrackException("FirstConnectionTimeoutBug", "");
            }
        }
        engine::Debug::LogError("Got no login response after " +
                                std::to_string(static_cast<int>(MaxLoginResponseTime)) +
                                " seconds! Forcing reconnect!");
        // Passing false resets the retry count, so attempts forced by this timeout are not limited
        // by MaxAutoReconnectTries.
        self->Reconnect(false);
    }(this));
    // Each connection gets a new time-sync object. The previous one is destroyed first so that two
    // do not run side by side.
    if (timeSyncObject) engine::Object::Destroy(timeSyncObject.Get());
    engine::GameObject* timeSync = engine::GameObject::Create("TimeSync");
    timeSync->AddComponent<TimeSyncBehaviour>();
    timeSyncObject = timeSync;
}

void LoginScript::OnAuthFailed(const std::string& /*message*/) {
    // While automatic retries remain, the chosen provider is kept and tried again. Only when none
    // is scheduled does the login fall back to the guest provider.
    if (CheckAutoReconnect()) return;
    SocialPlatformConnect& social = Game::SocialPlatform();
    engine::Debug::LogError("Authentication failed for provider '" +
                            std::string(AuthProviderName(social.LastAuthentificatedPlatform)) + "'");
    if (social.LastAuthentificatedPlatform != AuthProvider::guest) {
        social.SetAuthenticationPlatform(AuthProvider::guest);
        engine::Debug::LogWarning("Setting auth provider back to '" +
                                  std::string(AuthProviderName(AuthProvider::guest)) + "'");
    }
}

// The timeout routine is not stopped here; it wakes up, sees gotLoginResponse and ends. Resetting
// the count gives the next loss its full three automatic retries.
void LoginScript::OnLoginSuccess() {
    gotLoginResponse = true;
    isFirstConnectionTry = false;
    if (serverConnection) serverConnection->IsConnecting = false;
    autoReconnectTries = 0;
    if (reconnectScreen) reconnectScreen->SetDisabled();
}

void LoginScript::OnDisconnect() { CheckAutoReconnect(); }

// Returns true if a retry was scheduled. The reconnect screen is enabled in both cases, but it is
// set to loading only when a retry is coming; otherwise its button is what starts the next
// attempt.
bool LoginScript::CheckAutoReconnect() {
    // Called from inside the connection's own update: it is let go at the next frame.
    if (serverConnection) retiredConnections.push_back(std::move(serverConnection));
    if (reconnectScreen) reconnectScreen->SetEnabled();
    if (!AutoReconnectEnabled || autoReconnectTries >= MaxAutoReconnectTries) return false;
    if (reconnectScreen) reconnectScreen->SetLoading();
    // Several failures can be reported for one attempt. Restarting the wait keeps a single retry
    // pending, counted from the latest report.
    if (autoReconnectCR.IsRunning()) autoReconnectCR.Stop();
    autoReconnectCR = StartCoroutine([](LoginScript* self) -> engine::Routine {
        co_await engine::WaitForSeconds{TimeBetweenAutoReconnectTries};
        self->Reconnect(true);
    }(this));
    return true;
}

// Disconnect has to come first, because Connect gives up when it finds a live connection.
void LoginScript::Reconnect(bool isAutoReconnect) {
    if (reconnectScreen) reconnectScreen->SetLoading();
    Disconnect();
    Connect(isAutoReconnect);
}

void LoginScript::ReconnectDelayed() {
    Disconnect();
    // Calling this again during the wait starts the 2 s over, so a burst of calls leads to one
    // attempt. That attempt counts as a manual one and resets the retry count.
    if (delayedConnect.IsRunning()) delayedConnect.Stop();
    delayedConnect = StartCoroutine([](LoginScript* self) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{ReconnectDelaySeconds};
        self->Connect(false);
    }(this));
}

// Closes the connection but keeps the object; OnAuthSuccess or CheckAutoReconnect retires it
// later.
void LoginScript::Disconnect() {
    if (serverConnection) serverConnection->Disconnect();
}

// Only stores the values. They take effect when Connect next reads them, and a running connection
// is not touched.
void LoginScript::SetServer(const GameServerAddress& address) {
    GameServerConfig::SetCustomNetworkLayer(address.NetworkLayer);
    GameServerConfig::SetCustomGameHost(address.GameAddress);
    GameServerConfig::SetCustomGamePort(address.GamePort);
    GameServerConfig::SetCustomAuthProtocol(address.AuthProtocol);
    GameServerConfig::SetCustomAuthPort(address.AuthPort);
    GameServerConfig::SetCustomAuthHost(address.AuthAddress);
}

// Returns the first IPv4 address in the order the device lists them. Entries that do not parse are
// skipped, since make_address reports through `error` here instead of throwing, and so are IPv6
// entries. With no match the result is empty.
std::string LoginScript::GetLocalIp() {
    platform::DeviceNetwork& network = platform::DeviceNetwork::Current();
    for (const std::string& text : network.HostAddresses(network.HostName())) {
        boost::system::error_code error;
        const auto address = boost::asio::ip::make_address(text, error);
        if (!error && address.is_v4()) return address.to_string();
    }
    return {};
}

engine::Routine LoginScript::LoginDelayed() {
    co_await engine::WaitForSeconds{0.5f};
    // Checked after the half second of waiting, so the fingers must be down at that moment.
    // Exactly two are enough to skip the connection.
    if (engine::Input::touchCount() >= 2) {
        engine::Debug::Log("Skipping connection to server, due to pressing 2 or more fingers down");
        co_return;
    }
    Connect(false);
}

void LoginScript::ExitAndOpenAppStore() {
    platform::SystemBrowser::Current().OpenURL(Game::AppStoreUrl());
    engine::Application::Quit();
}

}  // namespace tolvan
