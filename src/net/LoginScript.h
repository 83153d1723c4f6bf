#pragma once

// The start scene's component that takes the client from the intro screen to a logged-in
// game-server connection and keeps it there: storage permission, status check,
// authentication, connection, at most 10 s of waiting for the login answer, and every
// loss handled with automatic (three, 1 s apart) and manual reconnects. Its per-frame
// update is the only pump of the connection. One instance, LoginScript::Instance().

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "net/login/AuthenticationProxy.h"
#include "net/config/GameServerAddress.h"
#include "net/login/GameserverLoginData.h"
#include "net/login/IIntroScreen.h"
#include "net/login/ILoginFlow.h"
#include "net/login/IProtocolMismatchScreen.h"
#include "net/login/IReconnectScreen.h"
#include "net/config/NetworkConfig.h"
#include "net/transport/ServerConnection.h"
#include "net/login/StatusProxy.h"

namespace tolvan {

class LoginScript : public engine::Component, public ILoginFlow {
public:
    static constexpr int MaxAutoReconnectTries = 3;
    static constexpr float TimeBetweenAutoReconnectTries = 1.0f;
    static constexpr float MaxLoginResponseTime = 10.0f;
    static constexpr float ReconnectDelaySeconds = 2.0f;
    static constexpr const char* LabelStartup = "Startup";
    static constexpr const char* LabelStatus = "Status";
    static constexpr const char* LabelAuthentication = "Authentication";
    static constexpr const char* LabelConnecting = "Connecting";
    static constexpr const char* LabelCheckingAssets = "CheckingAssets";
    static constexpr const char* LabelAssetDownload = "AssetDownload";
    static constexpr const char* LabelConnected = "Connected";

    // (label, weight) in bar order; the weights add up to 100.
    static const std::vector<std::pair<std::string, float>>& ProgressLabels();

    static LoginScript* Instance();
    static void RegisterType();

    engine::Handle<IIntroScreen> introScreen;
    engine::Handle<IReconnectScreen> reconnectScreen;
    engine::Handle<IProtocolMismatchScreen> protocolMismatchScreen;
    // A one-button message popup: children "Header", "Message" (texts) and "Button" (a
    // button with a text child).
    engine::Handle<engine::GameObject> permissionRequestPopup;

    bool AutoReconnectEnabled = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Connect(bool isAutoReconnect);
    void Reconnect(bool isAutoReconnect);
    void ReconnectDelayed() override;
    void Disconnect();
    void OnLoginSuccess();
    void SetServer(const GameServerAddress& address);
    void SetIntroMessage(const std::string& locaKey, const std::string& progressLabel, float progress = 1.0f);
    static std::string GetLocalIp();
    engine::Routine LoginDelayed();
    void ExitAndOpenAppStore();

    bool IsIntroScreenShown() const;

    // State for the tools and tests.
    ServerConnection* Connection() const { return serverConnection.get(); }
    int AutoReconnectTries() const { return autoReconnectTries; }
    bool GotLoginResponse() const { return gotLoginResponse; }
    bool IsFirstConnectionTry() const { return isFirstConnectionTry; }
    const NetworkConfig& CurrentNetworkConfig() const { return networkConfig; }
    bool IsStatusCheckRunning() const { return statusProxy && statusProxy->IsPending(); }
    bool IsAutoReconnectScheduled() const { return autoReconnectCR.IsRunning(); }

private:
    void OpenPermissionRequestPopup();
    void StartConnection();
    void StartStatusCheck();
    void OnStatusResponse(bool isProtocolMatching, bool isClientVersionCodeNewer);
    void OnStatusResponseFailed(const std::string& message);
    void OnAuthSuccess(const GameserverLoginData& loginData);
    void OnAuthFailed(const std::string& message);
    void OnDisconnect();
    bool CheckAutoReconnect();
    void ShowProtocolMismatch();
    void RetireProxies();

    bool screensInitialized = false;
    std::unique_ptr<ServerConnection> serverConnection;
    engine::Handle<engine::GameObject> timeSyncObject;
    int autoReconnectTries = 0;
    bool gotLoginResponse = false;
    bool isFirstConnectionTry = true;
    NetworkConfig networkConfig;
    engine::RoutineHandle loginTimeoutCR;
    engine::RoutineHandle permissionPoll;
    engine::RoutineHandle autoReconnectCR;
    engine::RoutineHandle delayedConnect;

    // The redirect to the alternative environment happens at most once per attempt.
    bool redirectedToAlternative = false;
    std::unique_ptr<StatusProxy> statusProxy;
    std::unique_ptr<AuthenticationProxy> authProxy;
    // Proxies replaced from inside their own callbacks live until the next frame.
    std::vector<std::unique_ptr<StatusProxy>> retiredStatusProxies;
    std::vector<std::unique_ptr<AuthenticationProxy>> retiredAuthProxies;
    std::vector<std::unique_ptr<ServerConnection>> retiredConnections;
};

}  // namespace tolvan
