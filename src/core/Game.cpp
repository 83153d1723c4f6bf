#include "core/Game.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "avatars/FarmerView.h"
#include "buildings/BuildingStash.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/ToolBelt.h"
#include "core/Account.h"
#include "core/EventBus.h"
#include "core/Flag.h"
#include "core/GameSettings.h"
#include "core/ServerAnnouncementManager.h"
#include "economy/Achievements.h"
#include "economy/CurrencyDesc.h"
#include "economy/DailyLogin.h"
#include "economy/Energy.h"
#include "economy/EnergyDesc.h"
#include "economy/Events.h"
#include "economy/LimitedShops.h"
#include "economy/Payment.h"
#include "economy/PlayerExp.h"
#include "economy/Price.h"
#include "economy/PrivateOffer.h"
#include "economy/ShopProducts.h"
#include "economy/SlotShops.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "minigames/ComboMinigames.h"
#include "minigames/Minigame.h"
#include "net/FacebookConnect.h"
#include "net/SocialPlatformConnect.h"
#include "npc/CompanionStorage.h"
#include "orders/Cargoboards.h"
#include "orders/Expeditions.h"
#include "orders/Orderboards.h"
#include "production/FarmBuffs.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "quests/DailyQuests.h"
#include "quests/DescProgression.h"
#include "quests/Journal.h"
#include "quests/MapQuests.h"
#include "quests/Quests.h"
#include "render/CameraController.h"
#include "render/PointerInputController.h"
#include "services/ABTestManager.h"
#include "services/AudioDirector.h"
#include "services/AudioManager.h"
#include "services/TolvanNotificationsManager.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/FriendReferralData.h"
#include "social/FriendRelationCollection.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/GiftingManager.h"
#include "social/MailBox.h"
#include "social/NewsStand.h"
#include "social/Notifications.h"
#include "social/WhatsNew.h"
#include "tutorial/ContextTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Tutorials.h"
#include "ui/LockManager.h"
#include "ui/UiManager.h"
#include "world/DesignDB.h"
#include "world/FrontEnd.h"
#include "world/ItemDesc.h"
#include "world/LevelController.h"
#include "world/NavMeshHelper.h"
#include "world/ObjView.h"
#include "world/ObstacleView.h"
#include "world/SceneView.h"

namespace tolvan {

struct Game::Registry {
    std::unique_ptr<::tolvan::EventBus> eventBus;

    engine::Handle<FarmerView> me;
    std::vector<engine::Handle<FarmerView>> playersInScene;
    std::vector<engine::Handle<ObstacleView>> obstaclesInScene;
    std::vector<engine::Handle<ObjView>> viewsInScene;
    engine::Handle<SceneView> gameLevel;
    engine::Handle<::tolvan::LevelController> levelController;
    engine::Handle<::tolvan::CameraController> cameraController;
    engine::Handle<::tolvan::PointerInputController> pointerInputController;
    std::shared_ptr<::tolvan::NavMeshHelper> navMeshHelper;
    engine::Handle<UiManager> ui;
    engine::Handle<TolvanNotificationsManager> nativeNotifications;
    engine::Handle<::tolvan::AudioDirector> audioDirector;

    std::unique_ptr<::tolvan::Account> account;
    std::unique_ptr<GameSettings> settings;
    std::unique_ptr<FacebookConnect> facebook;
    std::unique_ptr<SocialPlatformConnect> socialPlatform;
    std::unique_ptr<Storage> items;
    std::unique_ptr<::tolvan::ToolBelt> toolBelt;
    std::unique_ptr<::tolvan::Wallet> wallet;
    std::unique_ptr<::tolvan::PlayerExp> playerExp;
    std::unique_ptr<::tolvan::UnlockInventory> unlockInventory;
    std::unique_ptr<::tolvan::Friendlist> friendlist;
    std::unique_ptr<::tolvan::DescProgression> descProgression;
    std::unique_ptr<::tolvan::Achievements> achievements;
    std::unique_ptr<::tolvan::FriendlistController> friendlistController;
    std::unique_ptr<FriendRelationCollection> friendRelations;
    std::unique_ptr<FriendReferralData> friendReferral;
    std::unique_ptr<::tolvan::BuildingStatistics> buildingStatistics;
    std::unique_ptr<::tolvan::ShopProducts> shopProducts;
    std::unique_ptr<::tolvan::BuildingStash> buildingStash;
    std::unique_ptr<::tolvan::CompanionStorage> companionStorage;
    std::unique_ptr<::tolvan::NewsStand> newsStand;
    std::unique_ptr<::tolvan::MailBox> mailBox;
    std::unique_ptr<::tolvan::TutorialManager> tutorialManager;
    std::unique_ptr<::tolvan::ServerAnnouncementManager> serverAnnouncementManager;
    std::unique_ptr<::tolvan::MapQuests> mapQuests;
    std::unique_ptr<::tolvan::DailyQuests> dailyQuests;
    std::unique_ptr<::tolvan::DailyLogin> dailyLogin;
    std::unique_ptr<::tolvan::SlotShops> slotShops;
    std::unique_ptr<::tolvan::LimitedShops> limitedShops;
    std::unique_ptr<::tolvan::Orderboards> orderboards;
    std::unique_ptr<::tolvan::Cargoboards> cargoboards;
    std::unique_ptr<::tolvan::Events> events;
    std::unique_ptr<::tolvan::Energy> energy;
    std::unique_ptr<::tolvan::Fertilize> fertilize;
    std::unique_ptr<::tolvan::Quests> quests;
    std::unique_ptr<::tolvan::Tutorials> tutorials;
    std::unique_ptr<::tolvan::Journal> journal;
    std::unique_ptr<::tolvan::PrivateOffer> privateOffer;
    std::unique_ptr<GiftingManager> gifting;
    std::unique_ptr<::tolvan::Payment> payment;
    std::unique_ptr<::tolvan::LockManager> lockManager;
    std::unique_ptr<ContextTutorialManager> contextTutorial;
    std::unique_ptr<::tolvan::ABTestManager> abTestManager;
    std::unique_ptr<::tolvan::FarmerPortraitGenerator> farmerPortraitGenerator;
    std::unique_ptr<::tolvan::Notifications> notifications;
    std::unique_ptr<::tolvan::Minigame> minigame;
    std::unique_ptr<::tolvan::Expeditions> expeditions;
    std::unique_ptr<::tolvan::WhatsNew> whatsNew;
    std::unique_ptr<::tolvan::FarmBuffs> farmBuffs;
    std::unique_ptr<::tolvan::ComboMinigames> comboMinigames;

    std::string surveyURL;
    int32_t ratingsOccurrences = 0;
    bool showLoadingScreenTransitionOnMapChange = false;
    bool processNetworkModules = true;
    std::unique_ptr<Flag> isSceneLoaded;
    std::unique_ptr<Flag> isLoadingScreenDestroyed;
    std::unique_ptr<Flag> isSceneSyncCompleted;
    std::unique_ptr<Flag> isMeSet;
    bool isDownloadingAssets = false;
    bool isExitingPlayMode = false;
    std::string currentSceneName;

    std::vector<std::string_view> constructionOrder;
    int buildCount = 0;

    template <typename T>
    void Make(std::unique_ptr<T>& field, std::string_view typeName) {
        field = std::make_unique<T>();
        constructionOrder.push_back(typeName);
    }

    void Build();
};

Game::Registry* Game::registry = nullptr;

namespace {

// Only a constructor that reads a manager built after it gets here: the order of the
// registry is fixed, so that is a programming error and must not read freed memory.
template <typename T>
T& Require(const std::unique_ptr<T>& field, std::string_view name) {
    if (!field) {
        throw std::logic_error("Game." + std::string(name) + " read before the registry built it");
    }
    return *field;
}

}  // namespace

void Game::Registry::Build() {
    ++buildCount;
    eventBus = std::make_unique<::tolvan::EventBus>();
    constructionOrder.push_back("EventBus");

    playersInScene.clear();
    constructionOrder.push_back("PlayersInScene");
    obstaclesInScene.clear();
    constructionOrder.push_back("ObstaclesInScene");
    viewsInScene.clear();
    constructionOrder.push_back("ViewsInScene");

    Make(account, "Account");
    Make(settings, "GameSettings");
    Make(facebook, "FacebookConnect");
    Make(socialPlatform, "SocialPlatformConnect");
    Make(items, "Storage");
    Make(toolBelt, "ToolBelt");
    Make(wallet, "Wallet");
    Make(playerExp, "PlayerExp");
    Make(unlockInventory, "UnlockInventory");
    Make(friendlist, "Friendlist");
    Make(descProgression, "DescProgression");
    Make(achievements, "Achievements");
    Make(friendlistController, "FriendlistController");
    Make(friendRelations, "FriendRelationCollection");
    Make(friendReferral, "FriendReferralData");
    Make(buildingStatistics, "BuildingStatistics");
    Make(shopProducts, "ShopProducts");
    Make(buildingStash, "BuildingStash");
    Make(companionStorage, "CompanionStorage");
    Make(newsStand, "NewsStand");
    Make(mailBox, "MailBox");
    Make(tutorialManager, "TutorialManager");
    Make(serverAnnouncementManager, "ServerAnnouncementManager");
    Make(mapQuests, "MapQuests");
    Make(dailyQuests, "DailyQuests");
    Make(dailyLogin, "DailyLogin");
    Make(slotShops, "SlotShops");
    Make(limitedShops, "LimitedShops");
    Make(orderboards, "Orderboards");
    Make(cargoboards, "Cargoboards");
    Make(events, "Events");
    Make(energy, "Energy");
    Make(fertilize, "Fertilize");
    Make(quests, "Quests");
    Make(tutorials, "Tutorials");
    Make(journal, "Journal");
    Make(privateOffer, "PrivateOffer");
    Make(gifting, "GiftingManager");
    Make(payment, "Payment");
    Make(lockManager, "LockManager");
    Make(contextTutorial, "ContextTutorialManager");
    Make(abTestManager, "ABTestManager");
    Make(farmerPortraitGenerator, "FarmerPortraitGenerator");
    Make(notifications, "Notifications");
    Make(minigame, "Minigame");
    Make(expeditions, "Expeditions");
    Make(whatsNew, "WhatsNew");
    Make(farmBuffs, "FarmBuffs");
    Make(comboMinigames, "ComboMinigames");

    surveyURL.clear();
    showLoadingScreenTransitionOnMapChange = false;
    processNetworkModules = true;

    isSceneLoaded = std::make_unique<Flag>();
    isLoadingScreenDestroyed = std::make_unique<Flag>();
    isSceneSyncCompleted = std::make_unique<Flag>();
    isMeSet = std::make_unique<Flag>();

    isDownloadingAssets = false;
    isExitingPlayMode = false;
}

Game::Registry& Game::Instance() {
    if (registry == nullptr) {
        // Published before the build so that constructors reaching the bus find it; the
        // registry lives until the process ends.
        registry = new Registry();
        registry->Build();
    }
    return *registry;
}

::tolvan::EventBus& Game::EventBus() { return Require(Instance().eventBus, "EventBus"); }

engine::Handle<FarmerView>& Game::Me() { return Instance().me; }
std::vector<engine::Handle<FarmerView>>& Game::PlayersInScene() { return Instance().playersInScene; }
std::vector<engine::Handle<ObstacleView>>& Game::ObstaclesInScene() { return Instance().obstaclesInScene; }
std::vector<engine::Handle<ObjView>>& Game::ViewsInScene() { return Instance().viewsInScene; }
engine::Handle<SceneView>& Game::GameLevel() { return Instance().gameLevel; }
engine::Handle<::tolvan::LevelController>& Game::LevelController() { return Instance().levelController; }
engine::Handle<::tolvan::CameraController>& Game::CameraController() { return Instance().cameraController; }
engine::Handle<::tolvan::PointerInputController>& Game::PointerInputController() {
    return Instance().pointerInputController;
}
std::shared_ptr<::tolvan::NavMeshHelper>& Game::NavMeshHelper() { return Instance().navMeshHelper; }
engine::Handle<UiManager>& Game::UI() { return Instance().ui; }
engine::Handle<TolvanNotificationsManager>& Game::NativeNotifications() { return Instance().nativeNotifications; }
engine::Handle<::tolvan::AudioDirector>& Game::AudioDirector() { return Instance().audioDirector; }

#define TOLVAN_GAME_MANAGER(Type, Accessor, field) \
    Type& Game::Accessor() { return Require(Instance().field, #Accessor); }

TOLVAN_GAME_MANAGER(::tolvan::Account, Account, account)
TOLVAN_GAME_MANAGER(GameSettings, Settings, settings)
TOLVAN_GAME_MANAGER(FacebookConnect, Facebook, facebook)
TOLVAN_GAME_MANAGER(SocialPlatformConnect, SocialPlatform, socialPlatform)
TOLVAN_GAME_MANAGER(Storage, Items, items)
TOLVAN_GAME_MANAGER(::tolvan::ToolBelt, ToolBelt, toolBelt)
TOLVAN_GAME_MANAGER(::tolvan::Wallet, Wallet, wallet)
TOLVAN_GAME_MANAGER(::tolvan::PlayerExp, PlayerExp, playerExp)
TOLVAN_GAME_MANAGER(::tolvan::UnlockInventory, UnlockInventory, unlockInventory)
TOLVAN_GAME_MANAGER(::tolvan::Friendlist, Friendlist, friendlist)
TOLVAN_GAME_MANAGER(::tolvan::DescProgression, DescProgression, descProgression)
TOLVAN_GAME_MANAGER(::tolvan::Achievements, Achievements, achievements)
TOLVAN_GAME_MANAGER(::tolvan::FriendlistController, FriendlistController, friendlistController)
TOLVAN_GAME_MANAGER(FriendRelationCollection, FriendRelations, friendRelations)
TOLVAN_GAME_MANAGER(FriendReferralData, FriendReferral, friendReferral)
TOLVAN_GAME_MANAGER(::tolvan::BuildingStatistics, BuildingStatistics, buildingStatistics)
TOLVAN_GAME_MANAGER(::tolvan::ShopProducts, ShopProducts, shopProducts)
TOLVAN_GAME_MANAGER(::tolvan::BuildingStash, BuildingStash, buildingStash)
TOLVAN_GAME_MANAGER(::tolvan::CompanionStorage, CompanionStorage, companionStorage)
TOLVAN_GAME_MANAGER(::tolvan::NewsStand, NewsStand, newsStand)
TOLVAN_GAME_MANAGER(::tolvan::MailBox, MailBox, mailBox)
TOLVAN_GAME_MANAGER(::tolvan::TutorialManager, TutorialManager, tutorialManager)
TOLVAN_GAME_MANAGER(::tolvan::ServerAnnouncementManager, ServerAnnouncementManager, serverAnnouncementManager)
TOLVAN_GAME_MANAGER(::tolvan::MapQuests, MapQuests, mapQuests)
TOLVAN_GAME_MANAGER(::tolvan::DailyQuests, DailyQuests, dailyQuests)
TOLVAN_GAME_MANAGER(::tolvan::DailyLogin, DailyLogin, dailyLogin)
TOLVAN_GAME_MANAGER(::tolvan::SlotShops, SlotShops, slotShops)
TOLVAN_GAME_MANAGER(::tolvan::LimitedShops, LimitedShops, limitedShops)
TOLVAN_GAME_MANAGER(::tolvan::Orderboards, Orderboards, orderboards)
TOLVAN_GAME_MANAGER(::tolvan::Cargoboards, Cargoboards, cargoboards)
TOLVAN_GAME_MANAGER(::tolvan::Events, Events, events)
TOLVAN_GAME_MANAGER(::tolvan::Energy, Energy, energy)
TOLVAN_GAME_MANAGER(::tolvan::Fertilize, Fertilize, fertilize)
TOLVAN_GAME_MANAGER(::tolvan::Quests, Quests, quests)
TOLVAN_GAME_MANAGER(::tolvan::Tutorials, Tutorials, tutorials)
TOLVAN_GAME_MANAGER(::tolvan::Journal, Journal, journal)
TOLVAN_GAME_MANAGER(::tolvan::PrivateOffer, PrivateOffer, privateOffer)
TOLVAN_GAME_MANAGER(GiftingManager, Gifting, gifting)
TOLVAN_GAME_MANAGER(::tolvan::Payment, Payment, payment)
TOLVAN_GAME_MANAGER(::tolvan::LockManager, LockManager, lockManager)
TOLVAN_GAME_MANAGER(ContextTutorialManager, ContextTutorial, contextTutorial)
TOLVAN_GAME_MANAGER(::tolvan::ABTestManager, ABTestManager, abTestManager)
TOLVAN_GAME_MANAGER(::tolvan::FarmerPortraitGenerator, FarmerPortraitGenerator, farmerPortraitGenerator)
TOLVAN_GAME_MANAGER(::tolvan::Notifications, Notifications, notifications)
TOLVAN_GAME_MANAGER(::tolvan::Minigame, Minigame, minigame)
TOLVAN_GAME_MANAGER(::tolvan::Expeditions, Expeditions, expeditions)
TOLVAN_GAME_MANAGER(::tolvan::WhatsNew, WhatsNew, whatsNew)
TOLVAN_GAME_MANAGER(::tolvan::FarmBuffs, FarmBuffs, farmBuffs)
TOLVAN_GAME_MANAGER(::tolvan::ComboMinigames, ComboMinigames, comboMinigames)

#undef TOLVAN_GAME_MANAGER

std::string& Game::SurveyURL() { return Instance().surveyURL; }
int32_t& Game::RatingsOccurrences() { return Instance().ratingsOccurrences; }
bool& Game::ShowLoadingScreenTransitionOnMapChange() { return Instance().showLoadingScreenTransitionOnMapChange; }
bool& Game::ProcessNetworkModules() { return Instance().processNetworkModules; }
Flag& Game::IsSceneLoaded() { return Require(Instance().isSceneLoaded, "IsSceneLoaded"); }
Flag& Game::IsLoadingScreenDestroyed() { return Require(Instance().isLoadingScreenDestroyed, "IsLoadingScreenDestroyed"); }
Flag& Game::IsSceneSyncCompleted() { return Require(Instance().isSceneSyncCompleted, "IsSceneSyncCompleted"); }
Flag& Game::IsMeSet() { return Require(Instance().isMeSet, "IsMeSet"); }
bool& Game::isDownloadingAssets() { return Instance().isDownloadingAssets; }
bool& Game::IsExitingPlayMode() { return Instance().isExitingPlayMode; }
std::string& Game::CurrentSceneName() { return Instance().currentSceneName; }

bool Game::IsGameMode() { return static_cast<bool>(UI()); }

::tolvan::AudioManager* Game::AUDIO() { return AudioManager::Instance(); }

bool Game::IsUnlocked(int32_t descId) { return UnlockInventory().Has(descId); }

int32_t Game::GetOwnedAmount(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) {
        engine::Debug::LogErrorFormat("GetOwnedAmount({}) before the front end exists", descId);
        return 0;
    }
    const std::shared_ptr<ObjDesc> desc = frontEnd->DesignDB().GetById(descId);
    if (!desc) return 0;
    if (dynamic_cast<const CurrencyDesc*>(desc.get()) != nullptr) {
        return Wallet().GetAmount(descId);
    }
    int32_t amount = 0;
    if (dynamic_cast<const ItemDesc*>(desc.get()) != nullptr) {
        amount = Items().GetItemAmount(descId);
    }
    if (dynamic_cast<const EnergyDesc*>(desc.get()) != nullptr) {
        return Energy().CurrentEnergy;
    }
    return amount;
}

bool Game::CanAfford(const Price& price) {
    for (const DescAmount& entry : price.entries) {
        if (!CanAfford(entry)) return false;
    }
    return true;
}

bool Game::CanAfford(const DescAmount& descAmount) { return CanAfford(descAmount.descId, descAmount.amount); }

bool Game::CanAfford(int32_t descId, int32_t amount) { return GetOwnedAmount(descId) >= amount; }

Price Game::SubtractAffordedPrice(const Price& targetPrice) {
    Price missingPrice = Price::CreateEmpty();
    for (const DescAmount& entry : targetPrice.entries) {
        // 64-bit so a huge owned amount against a negative entry cannot overflow.
        const int64_t missing = static_cast<int64_t>(entry.amount) - GetOwnedAmount(entry.descId);
        if (missing > 0) {
            const int64_t clamped = std::min<int64_t>(missing, std::numeric_limits<int32_t>::max());
            missingPrice.entries.emplace_back(entry.descId, static_cast<int32_t>(clamped));
        }
    }
    return missingPrice;
}

engine::Handle<FarmerView> Game::GetPlayerById(int64_t playerId) {
    for (const engine::Handle<FarmerView>& player : PlayersInScene()) {
        if (player && player->PlayerId == playerId) return player;
    }
    return {};
}

std::string Game::AppStoreUrl() { return "market://details?id=" + engine::Application::Identifier(); }

// The platform's system browser opens the page once it exists; until then the request is
// only logged.
void Game::OpenAppStore() { engine::Debug::Log("Opening the app store page " + AppStoreUrl()); }

const std::vector<std::string_view>& Game::ConstructionOrder() { return Instance().constructionOrder; }

int Game::BuildCount() { return Instance().buildCount; }

}  // namespace tolvan
