#pragma once

// The static registry of the client: the event bus, one instance of every client model
// and manager for the whole run, the references to the current scene's objects and the
// four readiness flags of a scene change.
//
// Every member is reached through a static accessor that returns a reference, so scene
// code assigns through it (`Game::Me() = farmer;`). The first call of any accessor builds
// the registry: the bus, then the three scene lists, then the 49 managers in their fixed
// order, then the remaining fields and the flags. A manager constructor may reach
// `Game::EventBus()` (it exists by then) but never another manager.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan {

namespace protocol {
class IModule;
}

class EventBus;
class Flag;
class Price;
class DescAmount;

class FarmerView;
class ObstacleView;
class ObjView;
class SceneView;
class LevelController;
class CameraController;
class PointerInputController;
class NavMeshHelper;
class UiManager;
class TolvanNotificationsManager;
class AudioDirector;
class AudioManager;

class Account;
class GameSettings;
class FacebookConnect;
class SocialPlatformConnect;
class Storage;
class ToolBelt;
class Wallet;
class PlayerExp;
class UnlockInventory;
class Friendlist;
class DescProgression;
class Achievements;
class FriendlistController;
class FriendRelationCollection;
class FriendReferralData;
class BuildingStatistics;
class ShopProducts;
class BuildingStash;
class CompanionStorage;
class NewsStand;
class MailBox;
class TutorialManager;
class ServerAnnouncementManager;
class MapQuests;
class DailyQuests;
class DailyLogin;
class SlotShops;
class LimitedShops;
class Orderboards;
class Cargoboards;
class Events;
class Energy;
class Fertilize;
class Quests;
class Tutorials;
class Journal;
class PrivateOffer;
class GiftingManager;
class Payment;
class LockManager;
class ContextTutorialManager;
class ABTestManager;
class FarmerPortraitGenerator;
class Notifications;
class Minigame;
class Expeditions;
class WhatsNew;
class FarmBuffs;
class ComboMinigames;

class Game {
public:
    Game() = delete;

    // The one client-wide bus; created first.
    static ::tolvan::EventBus& EventBus();

    // Scene-wide references, overwritten by each scene's objects.
    static engine::Handle<FarmerView>& Me();
    static std::vector<engine::Handle<FarmerView>>& PlayersInScene();
    static std::vector<engine::Handle<ObstacleView>>& ObstaclesInScene();
    static std::vector<engine::Handle<ObjView>>& ViewsInScene();
    static engine::Handle<SceneView>& GameLevel();
    static engine::Handle<::tolvan::LevelController>& LevelController();
    static engine::Handle<::tolvan::CameraController>& CameraController();
    static engine::Handle<::tolvan::PointerInputController>& PointerInputController();
    static std::shared_ptr<::tolvan::NavMeshHelper>& NavMeshHelper();
    static engine::Handle<UiManager>& UI();
    static engine::Handle<TolvanNotificationsManager>& NativeNotifications();
    static engine::Handle<::tolvan::AudioDirector>& AudioDirector();

    // The managers, in creation order.
    static ::tolvan::Account& Account();
    static GameSettings& Settings();
    static FacebookConnect& Facebook();
    static SocialPlatformConnect& SocialPlatform();
    static Storage& Items();
    static ::tolvan::ToolBelt& ToolBelt();
    static ::tolvan::Wallet& Wallet();
    static ::tolvan::PlayerExp& PlayerExp();
    static ::tolvan::UnlockInventory& UnlockInventory();
    static ::tolvan::Friendlist& Friendlist();
    static ::tolvan::DescProgression& DescProgression();
    static ::tolvan::Achievements& Achievements();
    static ::tolvan::FriendlistController& FriendlistController();
    static FriendRelationCollection& FriendRelations();
    static FriendReferralData& FriendReferral();
    static ::tolvan::BuildingStatistics& BuildingStatistics();
    static ::tolvan::ShopProducts& ShopProducts();
    static ::tolvan::BuildingStash& BuildingStash();
    static ::tolvan::CompanionStorage& CompanionStorage();
    static ::tolvan::NewsStand& NewsStand();
    static ::tolvan::MailBox& MailBox();
    static ::tolvan::TutorialManager& TutorialManager();
    static ::tolvan::ServerAnnouncementManager& ServerAnnouncementManager();
    static ::tolvan::MapQuests& MapQuests();
    static ::tolvan::DailyQuests& DailyQuests();
    static ::tolvan::DailyLogin& DailyLogin();
    static ::tolvan::SlotShops& SlotShops();
    static ::tolvan::LimitedShops& LimitedShops();
    static ::tolvan::Orderboards& Orderboards();
    static ::tolvan::Cargoboards& Cargoboards();
    static ::tolvan::Events& Events();
    static ::tolvan::Energy& Energy();
    static ::tolvan::Fertilize& Fertilize();
    static ::tolvan::Quests& Quests();
    static ::tolvan::Tutorials& Tutorials();
    static ::tolvan::Journal& Journal();
    static ::tolvan::PrivateOffer& PrivateOffer();
    static GiftingManager& Gifting();
    static ::tolvan::Payment& Payment();
    static ::tolvan::LockManager& LockManager();
    static ContextTutorialManager& ContextTutorial();
    static ::tolvan::ABTestManager& ABTestManager();
    static ::tolvan::FarmerPortraitGenerator& FarmerPortraitGenerator();
    static ::tolvan::Notifications& Notifications();
    static ::tolvan::Minigame& Minigame();
    static ::tolvan::Expeditions& Expeditions();
    static ::tolvan::WhatsNew& WhatsNew();
    static ::tolvan::FarmBuffs& FarmBuffs();
    static ::tolvan::ComboMinigames& ComboMinigames();

    static std::string& SurveyURL();
    static int32_t& RatingsOccurrences();
    static bool& ShowLoadingScreenTransitionOnMapChange();
    // While false the dispatcher holds incoming modules back.
    static bool& ProcessNetworkModules();
    static Flag& IsSceneLoaded();
    static Flag& IsLoadingScreenDestroyed();
    static Flag& IsSceneSyncCompleted();
    static Flag& IsMeSet();
    static bool& isDownloadingAssets();
    static bool& IsExitingPlayMode();
    // Empty until the first scene load.
    static std::string& CurrentSceneName();

    // Scene travel (GameTravel.cpp). The requests ask the server; the server's load-scene
    // answer then starts TravelToScene.
    static void TravelTo(int32_t descId);
    static void TravelTo(int32_t descId, bool shouldLeaveGame);
    static void TravelToFarm();
    static void TravelToFriendFarm(int64_t playerId);
    static void TravelToFriendHouse(int64_t playerId);
    static void TravelInviteFriendTo(int32_t descId, int64_t playerId);
    static void TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId);
    static void TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule, int32_t sceneGroupDescId,
                                       const std::string& travelMethod, std::optional<int64_t> friendPlayerId,
                                       bool skipTracking);
    static void TravelToScene(int32_t sceneDescId);
    static void ResetState();
    static void HideLoadingScreen();

    // True when `UI` holds a live window manager.
    static bool IsGameMode();
    static ::tolvan::AudioManager* AUDIO();

    static bool IsUnlocked(int32_t descId);
    // Currency from the wallet, item from storage, energy from the energy model; 0 for
    // anything else and for an unknown desc id.
    static int32_t GetOwnedAmount(int32_t descId);
    // Entries in order; stops at the first one not owned; an empty price is affordable.
    static bool CanAfford(const Price& price);
    static bool CanAfford(const DescAmount& descAmount);
    static bool CanAfford(int32_t descId, int32_t amount);
    // The part of the price the player does not own, entries already covered left out.
    static Price SubtractAffordedPrice(const Price& targetPrice);
    // The first farmer in the scene with that player id, or an empty handle.
    static engine::Handle<FarmerView> GetPlayerById(int64_t playerId);
    // Opens the app's store page.
    static void OpenAppStore();
    // The store page of the installed app.
    static std::string AppStoreUrl();

    // What the registry's build constructed, in order ("EventBus", "PlayersInScene", ...,
    // then the managers' type names). Tests and the debug tools read it.
    static const std::vector<std::string_view>& ConstructionOrder();
    // How many times the registry was built (1 once anything used it).
    static int BuildCount();

private:
    struct Registry;
    static Registry* registry;
    static Registry& Instance();
};

}  // namespace tolvan
