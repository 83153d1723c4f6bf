#pragma once

// The managers of the Game registry, one line each, in the order the registry constructs
// them: X(accessor, type, header). Game.h declares the accessors from this table, the
// client constructs the managers from it, and the build turns the third column into the
// include list of that construction. Adding a manager is adding its line here.
//
// Every constructor takes no arguments and may reach Game::EventBus(), never another
// manager (a manager is stored before the next one is constructed; reading a later one is
// a logged programming error).

// clang-format off
#define TOLVAN_GAME_MANAGERS(X) \
    X(Account,                   Account,                   "core/Account.h")                     \
    X(Settings,                  GameSettings,              "core/GameSettings.h")                \
    X(Facebook,                  FacebookConnect,           "net/login/FacebookConnect.h")              \
    X(SocialPlatform,            SocialPlatformConnect,     "net/login/SocialPlatformConnect.h")        \
    X(Items,                     Storage,                   "production/Storage.h")               \
    X(ToolBelt,                  ToolBelt,                  "buildings/ToolBelt.h")               \
    X(Wallet,                    Wallet,                    "economy/Wallet.h")                   \
    X(PlayerExp,                 PlayerExp,                 "economy/PlayerExp.h")                \
    X(UnlockInventory,           UnlockInventory,           "economy/UnlockInventory.h")          \
    X(Friendlist,                Friendlist,                "social/Friendlist.h")                \
    X(DescProgression,           DescProgression,           "quests/DescProgression.h")           \
    X(Achievements,              Achievements,              "economy/Achievements.h")             \
    X(FriendlistController,      FriendlistController,      "social/FriendlistController.h")      \
    X(FriendRelations,           FriendRelationCollection,  "social/FriendRelationCollection.h")  \
    X(FriendReferral,            FriendReferralData,        "social/FriendReferralData.h")        \
    X(BuildingStatistics,        BuildingStatistics,        "buildings/BuildingStatistics.h")     \
    X(ShopProducts,              ShopProducts,              "economy/ShopProducts.h")             \
    X(BuildingStash,             BuildingStash,             "buildings/BuildingStash.h")          \
    X(CompanionStorage,          CompanionStorage,          "npc/CompanionStorage.h")             \
    X(NewsStand,                 NewsStand,                 "social/NewsStand.h")                 \
    X(MailBox,                   MailBox,                   "social/MailBox.h")                   \
    X(TutorialManager,           TutorialManager,           "tutorial/TutorialManager.h")         \
    X(ServerAnnouncementManager, ServerAnnouncementManager, "net/ServerAnnouncementManager.h")    \
    X(MapQuests,                 MapQuests,                 "quests/MapQuests.h")                 \
    X(DailyQuests,               DailyQuests,               "quests/DailyQuests.h")               \
    X(DailyLogin,                DailyLogin,                "economy/DailyLogin.h")               \
    X(SlotShops,                 SlotShops,                 "economy/SlotShops.h")                \
    X(LimitedShops,              LimitedShops,              "economy/LimitedShops.h")             \
    X(Orderboards,               Orderboards,               "orders/Orderboards.h")               \
    X(Cargoboards,               Cargoboards,               "orders/Cargoboards.h")               \
    X(Events,                    Events,                    "economy/Events.h")                   \
    X(Energy,                    Energy,                    "economy/Energy.h")                   \
    X(Fertilize,                 Fertilize,                 "production/Fertilize.h")             \
    X(Quests,                    Quests,                    "quests/Quests.h")                    \
    X(Tutorials,                 Tutorials,                 "tutorial/Tutorials.h")               \
    X(Journal,                   Journal,                   "quests/Journal.h")                   \
    X(PrivateOffer,              PrivateOffer,              "economy/PrivateOffer.h")             \
    X(Gifting,                   GiftingManager,            "social/GiftingManager.h")            \
    X(Payment,                   Payment,                   "economy/Payment.h")                  \
    X(LockManager,               LockManager,               "ui/kernel/LockManager.h")                 \
    X(ContextTutorial,           ContextTutorialManager,    "tutorial/ContextTutorialManager.h")  \
    X(ABTestManager,             ABTestManager,             "services/analytics/ABTestManager.h")           \
    X(FarmerPortraitGenerator,   FarmerPortraitGenerator,   "social/FarmerPortraitGenerator.h")   \
    X(Notifications,             Notifications,             "social/Notifications.h")             \
    X(Minigame,                  Minigame,                  "minigames/Minigame.h")               \
    X(Expeditions,               Expeditions,               "orders/Expeditions.h")               \
    X(WhatsNew,                  WhatsNew,                  "social/WhatsNew.h")                  \
    X(FarmBuffs,                 FarmBuffs,                 "production/FarmBuffs.h")             \
    X(ComboMinigames,            ComboMinigames,            "minigames/ComboMinigames.h")
// clang-format on
