/*
 * Moves the player between scenes in two halves. The travel calls build a server request and pass
 * it through one gate, which drops it while a loading screen blocks, asks for confirmation inside
 * an expedition and waits for required assets before sending. TravelToScene is the second half: it
 * lowers the readiness flags and starts a coroutine that swaps the scenes and raises two of those
 * flags again in stages. The halves share no request object; the downloading flag in Game tells
 * the coroutine that a loading screen is already up.
 */
#include "client/Travel.h"

#include <memory>
#include <string>
#include <utility>

#include "core/events/EventBus.h"
#include "core/FeatureRegistry.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/LoadingScreenCreatedEventData.h"
#include "core/ModuleSender.h"
#include "core/TravelServices.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "net/dispatch/ModuleHold.h"
#include "orders/records/ExpeditionDesc.h"
#include "orders/Expeditions.h"
#include "protocol/AZFriendAnswerInviteRequestModule.h"
#include "protocol/AZFriendInviteRequestModule.h"
#include "protocol/ExpeditionGoAloneRequestModule.h"
#include "protocol/ExpeditionInviteFriendRequestModule.h"
#include "protocol/JoinPlayerRequestModule.h"
#include "protocol/LoadSceneRequestModule.h"
#include "quests/DescProgression.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// clang-format off
constexpr const char* kTravelWhileLoadingScreenShown = "Tried to travel to scene but loading screen is already visible. Aborting as another travel request is probably ongoing!";
// clang-format on

constexpr int32_t kFarmSceneGroup = 210001;
constexpr int32_t kFakeFriendFarmSceneGroup = 210018;
constexpr int32_t kFriendHouseSceneGroup = 210019;
constexpr int32_t kFarmScene = 60001;
constexpr int32_t kHouseScene = 60008;
// TravelToFriendFarm tests for this id and then loads a scene group of its own instead of sending
// a join request.
constexpr int64_t kFakeFriendPlayerId = -2;

// Hosts the travel routines while no window manager lives (before the first scene's UI,
// and in tests); kept across scene loads.
class TravelRoutineHost : public engine::Component {};

// Prefers the window manager, but only while its object is active in the hierarchy. Otherwise one
// fallback object is made on first need and reused; it is made again should its handle ever test
// empty.
engine::Component* RoutineHost() {
    if (Game::UI() && Game::UI()->gameObject()->activeInHierarchy()) return Game::UI().Get();
    static engine::Handle<TravelRoutineHost> fallback;
    if (!fallback) {
        engine::GameObject* object = engine::GameObject::Create("TravelRoutines");
        engine::Object::DontDestroyOnLoad(object);
        fallback = engine::Handle<TravelRoutineHost>(object->AddComponent<TravelRoutineHost>());
    }
    return fallback.Get();
}

// Counts scene changes, so a delayed step of an earlier change knows it is stale.
int& SceneChangeGeneration() {
    // LoadSceneRoutine raises this at its start, so the first change is 1. A delayed step that
    // kept 1 finds 2 here once another change has begun, and must then leave the flags alone.
    static int generation = 0;
    return generation;
}

std::shared_ptr<SceneGroupDesc> FindSceneGroup(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<SceneGroupDesc>(descId) : nullptr;
}

// An uninstalled check counts as not blocking, so travel still works without a loading screen
// service.
bool LoadingScreenBlocking() {
    auto& check = TravelServices::Instance().IsLoadingScreenBlocking;
    return check && check();
}

bool LoadingScreenTransitioning() {
    auto& check = TravelServices::Instance().IsLoadingScreenTransitioning;
    return check && check();
}

// Without an installed screen nothing is shown and no created event is posted. The scene name is
// read when the callback runs, not when the screen is asked for.
void ShowLoadingScreenPostingCreated() {
    auto& show = TravelServices::Instance().ShowLoadingScreen;
    if (!show) return;
    show([] {
        Game::EventBus().Post<TolvanEvent::LoadingScreenCreated>(LoadingScreenCreatedEventData{Game::CurrentSceneName()});
    });
}

// Everything needed to send a travel later. Copies are cheap and share the one immutable module,
// so the popup callback and the waiting coroutine can each keep their own.
struct TravelRequest {
    std::shared_ptr<const protocol::IModule> requestModule;
    int32_t sceneGroupDescId = 0;
    std::string travelMethod;
    std::optional<int64_t> friendPlayerId;
    bool skipTracking = false;
};

// The last step of each travel request. Progression is set before the send, and tracking happens
// only after the send succeeded, so a request that never left is not counted.
void SendTravelRequest(const TravelRequest& request) {
    Game::DescProgression().SetDesc(request.sceneGroupDescId, 2);
    if (!ModuleSender::SendToServer(*request.requestModule)) {
        engine::Debug::LogError("Travel: no server connection to send the travel request on");
        return;
    }
    if (request.skipTracking) return;
    if (auto& track = TravelServices::Instance().TrackTravel) {
        auto group = FindSceneGroup(request.sceneGroupDescId);
        // A group without a record is still tracked, under an empty name.
        track(group ? group->name : std::string(), request.travelMethod, request.friendPlayerId);
    }
}

// Takes the request by value because the coroutine outlives the call that started it; a reference
// parameter would dangle after the first suspension.
engine::Routine WaitForAssetsThenSend(TravelRequest request) {
    bool logged = false;
    while (!AssetManager::Instance().IsRequiredStageLoaded()) {
        // The loop runs once a frame, so the flag keeps the message to a single log line per wait.
        if (!logged) {
            engine::Debug::Log("We are waiting for asset download to finish!");
            logged = true;
        }
        co_await engine::NextFrame{};
    }
    engine::Debug::Log("AssetManager has required stage loaded. Continue to travel!");
    SendTravelRequest(request);
}

// Sends at once when the required asset stage is loaded; otherwise the loading screen goes up
// first and a coroutine sends the request once the stage is there.
void ContinueTravel(const TravelRequest& request) {
    if (AssetManager::Instance().IsRequiredStageLoaded()) {
        SendTravelRequest(request);
        return;
    }
    // LoadSceneRoutine reads this flag to learn that the screen is already up, and clears it.
    // Without it the screen would be shown a second time when the server's answer starts the scene
    // load.
    Game::isDownloadingAssets() = true;
    ShowLoadingScreenPostingCreated();
    RoutineHost()->StartCoroutine(WaitForAssetsThenSend(request));
}

// The features' synced step, once the server's scene data for this travel has arrived
// (before the views and the event bus hear of it). A step queued for an earlier travel
// whose data never came is stale and does nothing.
void CallSceneSyncedWhenCompleted() {
    static int travels = 0;
    // Each call takes the next number. If travel 1 never completes and travel 2 does, the handler
    // holding 1 compares it with 2 and skips, so the features hear of one sync, not two.
    const int travel = ++travels;
    Game::IsSceneSyncCompleted().AddHandler(Flag::Handler([travel] {
        if (travel == travels) FeatureRegistry::Instance().SceneSynced();
    }));
}

// Raises the flag one second after the scene was entered, unless another scene change has started
// meanwhile and lowered it for itself.
engine::Routine SetLoadingScreenDestroyedLater(int generation) {
    co_await engine::WaitForSeconds{1.0f};
    if (generation == SceneChangeGeneration()) Game::IsLoadingScreenDestroyed().Set();
}

// Runs one scene change over many frames: screen up, old scene out, features reset, new scene in,
// features entered, then the wait for the server's sync before the screen goes down. The name is
// taken by value so that it survives the suspensions.
engine::Routine LoadSceneRoutine(std::string sceneName) {
    const int generation = ++SceneChangeGeneration();
    engine::Debug::Log("Loading scene: " + sceneName + ", currentScene is: " + Game::CurrentSceneName());
    // Read before it is cleared: the flag belongs to the download that led to this change, and the
    // next change must decide afresh whether to show a screen.
    bool isLoadingScreenAlreadyShown = Game::isDownloadingAssets();
    Game::isDownloadingAssets() = false;
    if (!isLoadingScreenAlreadyShown && Game::ShowLoadingScreenTransitionOnMapChange()) {
        ShowLoadingScreenPostingCreated();
        isLoadingScreenAlreadyShown = true;
    }
    // Modules are held before the first suspension, so none meant for the new scene is handled
    // while the old one is being taken down.
    ModuleHold::Hold();
    // Waits out the screen's transition, so that the old scene is not seen disappearing.
    if (isLoadingScreenAlreadyShown) {
        while (LoadingScreenTransitioning()) co_await engine::NextFrame{};
    }
    // Taken after the transition, so the tracked duration leaves out the screen's appearance but
    // includes the later wait for the sync.
    const float sceneLoadingStartTime = engine::Time::realtimeSinceStartup();
    Game::EventBus().Post<TolvanEvent::OnSceneChange>();

    const std::string previous = Game::CurrentSceneName();
    // Travelling to a scene with the level name already current, as from one farm to another,
    // neither unloads nor loads a level; the features still leave and enter. An empty previous
    // name means there is nothing to unload.
    const bool newSceneLoaded = sceneName != previous;
    if (newSceneLoaded && !previous.empty()) engine::SceneManager::UnloadSceneAsync(previous);

    // The features drop the old scene's state while its name is still the current one; the name
    // changes a frame later.
    Travel::Instance().ResetState();
    co_await engine::NextFrame{};
    Game::CurrentSceneName() = sceneName;

    if (newSceneLoaded) {
        auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        // Progress is reported each frame until the load ends. A load that could not be started
        // skips the loop and is logged below, as a failed one is.
        while (load && !load->isDone()) {
            Game::EventBus().Post<TolvanEvent::SceneLoadingProgress>(load->progress());
            co_await engine::NextFrame{};
        }
        if (!load || load->failed()) engine::Debug::LogError("Scene could not be loaded: " + sceneName);
    } else {
        // No level is loaded here, so progress jumps to 0.9; the final 1.0 is posted only after
        // the sync has completed.
        Game::EventBus().Post<TolvanEvent::SceneLoadingProgress>(0.9f);
    }

    engine::Scene scene = engine::SceneManager::GetSceneByName(Game::CurrentSceneName());
    // Additive loading does not make the new scene the active one, so that is done here, and only
    // if the lookup found a scene.
    if (scene.IsValid()) {
        engine::Debug::Log("OnSceneLoaded for: " + scene.name());
        engine::SceneManager::SetActiveScene(scene);
    }

    // Raised before the features enter, so one that checks the flag in its entry step finds it
    // set.
    Game::IsSceneLoaded().Set();
    FeatureRegistry::Instance().SceneEntered();
    engine::SceneManager::UnloadUnusedAssets();

    RoutineHost()->StartCoroutine(SetLoadingScreenDestroyedLater(generation));
    co_await engine::NextFrame{};

    // With no screen up there is nothing to hide, so the routine ends without waiting for the
    // sync. Turning the flag on makes later changes show the screen.
    if (!isLoadingScreenAlreadyShown) {
        Game::ShowLoadingScreenTransitionOnMapChange() = true;
        co_return;
    }
    while (!Game::IsSceneSyncCompleted().IsTrue()) co_await engine::NextFrame{};
    Game::EventBus().Post<TolvanEvent::SceneLoadingProgress>(1.0f);
    if (auto& track = TravelServices::Instance().TrackSceneLoadDuration) {
        track(engine::Time::realtimeSinceStartup() - sceneLoadingStartTime);
    }
    // Comes after the sync, so the screen covers the scene until the server's data for it is in.
    Travel::Instance().HideLoadingScreen();
    while (LoadingScreenTransitioning()) co_await engine::NextFrame{};
    Game::ShowLoadingScreenTransitionOnMapChange() = true;
}

}  // namespace

Travel& Travel::Instance() {
    static Travel travel;
    return travel;
}

// Looks the id up as an expedition first and as a scene group second; an id that is neither does
// nothing. An expedition request carries the expedition's id, while progression and tracking use
// its scene group. shouldLeaveGame matters only for a scene group.
void Travel::TravelTo(int32_t descId, bool shouldLeaveGame) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return;
    if (auto expedition = frontEnd->DesignDB().GetById<ExpeditionDesc>(descId)) {
        protocol::ExpeditionGoAloneRequestModule request;
        request.descId = descId;
        TravelToSceneGroupSafe(std::make_shared<protocol::ExpeditionGoAloneRequestModule>(request),
                               expedition->sceneGroupDescId, "expeditionUi", std::nullopt, false);
        return;
    }
    if (frontEnd->DesignDB().GetById<SceneGroupDesc>(descId)) {
        protocol::LoadSceneRequestModule request;
        request.sceneGroupId = descId;
        request.shouldLeaveGame = shouldLeaveGame;
        TravelToSceneGroupSafe(std::make_shared<protocol::LoadSceneRequestModule>(request), descId, "mapIcon",
                               std::nullopt, false);
    }
}

// The server gets the player and scene ids; the scene group id stays on the client, for
// progression and tracking.
void Travel::JoinFriend(int64_t playerId, int32_t sceneDescId, int32_t sceneGroupDescId) {
    protocol::JoinPlayerRequestModule request;
    request.playerId = playerId;
    request.sceneDescId = sceneDescId;
    TravelToSceneGroupSafe(std::make_shared<protocol::JoinPlayerRequestModule>(request), sceneGroupDescId, "friendList",
                           playerId, false);
}

void Travel::TravelToFarm() { TravelTo(kFarmSceneGroup, true); }

void Travel::TravelToFriendFarm(int64_t playerId) {
    // Id -2 loads group 210018 as an ordinary scene, while any other id joins that player in scene
    // 60001.
    if (playerId == kFakeFriendPlayerId) {
        protocol::LoadSceneRequestModule request;
        request.sceneGroupId = kFakeFriendFarmSceneGroup;
        request.shouldLeaveGame = false;
        TravelToSceneGroupSafe(std::make_shared<protocol::LoadSceneRequestModule>(request), kFakeFriendFarmSceneGroup,
                               "friendList", playerId, false);
        return;
    }
    JoinFriend(playerId, kFarmScene, kFarmSceneGroup);
}

void Travel::TravelToFriendHouse(int64_t playerId) { JoinFriend(playerId, kHouseScene, kFriendHouseSceneGroup); }

// Expedition groups need their own request, which names the expedition and not the group, so the
// id is translated first. Other groups, and ids without a record, use the general invite. Both
// invites skip travel tracking.
void Travel::TravelInviteFriendTo(int32_t descId, int64_t playerId) {
    auto group = FindSceneGroup(descId);
    if (group && group->isExpedition) {
        const int32_t expeditionDescId = Game::Expeditions().GetExpeditionDescId(descId);
        // An invite that names no expedition would only be refused by the server; the
        // lookup has logged the error already.
        if (expeditionDescId == -1) return;
        protocol::ExpeditionInviteFriendRequestModule request;
        request.descId = expeditionDescId;
        request.friendId = playerId;
        TravelToSceneGroupSafe(std::make_shared<protocol::ExpeditionInviteFriendRequestModule>(request), descId,
                               "expeditionUi", playerId, true);
        return;
    }
    protocol::AZFriendInviteRequestModule request;
    request.playerId = playerId;
    request.sceneGroupDescId = descId;
    TravelToSceneGroupSafe(std::make_shared<protocol::AZFriendInviteRequestModule>(request), descId, "mapIcon",
                           playerId, true);
}

void Travel::TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId) {
    protocol::AZFriendAnswerInviteRequestModule request;
    request.playerId = playerId;
    request.accept = true;
    TravelToSceneGroupSafe(std::make_shared<protocol::AZFriendAnswerInviteRequestModule>(request), adventureGroupDescId,
                           "friendInviteAZ", playerId, false);
}

// The common gate for the travel requests above. A request made while the loading screen blocks is
// dropped, not queued, so the caller has to ask again.
void Travel::TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule, int32_t sceneGroupDescId,
                                    const std::string& travelMethod, std::optional<int64_t> friendPlayerId,
                                    bool skipTracking) {
    if (LoadingScreenBlocking()) {
        engine::Debug::LogWarning(kTravelWhileLoadingScreenShown);
        return;
    }
    TravelRequest request{std::move(requestModule), sceneGroupDescId, travelMethod, friendPlayerId, skipTracking};
    const engine::Handle<SceneView>& level = Game::GameLevel();
    // Tests the scene being left, not the destination, so the question appears when the player
    // would walk out of a running expedition.
    if (level && level->SceneGroupDesc_ && level->SceneGroupDesc_->isExpedition) {
        auto& open = TravelServices::Instance().OpenNotificationPopup;
        // Without a popup to ask with, the travel is refused rather than made unconfirmed.
        if (!open) {
            engine::Debug::LogError(
                "Travel: no notification popup to ask before leaving the expedition; not travelling");
            return;
        }
        // The callback captures the request by copy, since the answer comes after this function
        // has returned.
        open(NotificationPopupRequest{
            "expedition.go_to_farm_notification.header", "expedition.go_to_farm_notification.body",
            "expedition.go_to_farm_notification.cancel", "expedition.go_to_farm_notification.confirm",
            [request] { ContinueTravel(request); }});
        return;
    }
    ContinueTravel(request);
}

// The flags go down before the coroutine starts, so code waiting on them cannot take the previous
// scene's readiness for the new one's. The sync flag is also lowered before its handler is added,
// which ties the handler to this travel.
void Travel::TravelToScene(int32_t sceneDescId) {
    Game::IsSceneLoaded().Unset();
    Game::IsLoadingScreenDestroyed().Unset();
    Game::IsSceneSyncCompleted().Unset();
    CallSceneSyncedWhenCompleted();
    Game::IsMeSet().Unset();
    FrontEnd* frontEnd = FrontEnd::Instance();
    auto scene = frontEnd != nullptr ? frontEnd->DesignDB().GetById<SceneDesc>(sceneDescId) : nullptr;
    if (!scene) {
        engine::Debug::LogError("TravelToScene: no scene record with desc id " + std::to_string(sceneDescId));
        return;
    }
    currentSceneDesc = scene;
    RoutineHost()->StartCoroutine(LoadSceneRoutine(scene->SceneLevelName));
}

void Travel::ResetState() {
    engine::Debug::Log("Scene change detected, destroying all views!");
    // Each feature drops what it holds of the old scene, in the feature table's order.
    FeatureRegistry::Instance().SceneLeft();
}

// Posts the fade-out start and then the destroyed event on either path. Without an installed
// screen the second follows at once, so listeners waiting for it are still released.
void Travel::HideLoadingScreen() {
    Game::EventBus().Post<TolvanEvent::LoadingScreenFadeOutStart>();
    auto& hide = TravelServices::Instance().HideLoadingScreen;
    if (!hide) {
        Game::EventBus().Post<TolvanEvent::LoadingScreenDestroyed>();
        return;
    }
    hide([] { Game::EventBus().Post<TolvanEvent::LoadingScreenDestroyed>(); });
}

}  // namespace tolvan
