/*
 * Sends system messages through the wire codec and the dispatcher into the registered handlers and
 * checks what the game then holds, posts and calls. A fixture builds a front end, attaches the
 * handlers and routes bus events and hook calls into one Observed record. A table of rows gives
 * the setup, message and expected effect per message class; one parameterised test runs the rows
 * and another compares them with the registered classes. Later tests cover login states,
 * disconnects, empty nested records, scene sync and lists that repeat an id. Game state is
 * process-wide, so two fixtures must not live at once.
 */
#include "net/SystemMessageHandlers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/BuildingStash.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/SimpleAnnouncementData.h"
#include "economy/Achievements.h"
#include "economy/DailyLogin.h"
#include "economy/Energy.h"
#include "economy/Events.h"
#include "economy/LimitedShops.h"
#include "economy/PlayerExp.h"
#include "economy/ShopProducts.h"
#include "economy/SlotShops.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "minigames/Minigame.h"
#include "net/ISceneViews.h"
#include "net/ISessionTracking.h"
#include "net/dispatch/ModuleHold.h"
#include "net/ServerAnnouncementManager.h"
#include "net/time/ServerTime.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "npc/CompanionStorage.h"
#include "orders/Cargoboards.h"
#include "orders/Orderboards.h"
#include "production/FarmBuffs.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"
#include "quests/DailyQuests.h"
#include "quests/DescProgression.h"
#include "quests/Journal.h"
#include "quests/MapQuests.h"
#include "services/analytics/Tracking.h"
#include "social/FriendMapQuestStatusData.h"
#include "social/FriendRelationCollection.h"
#include "social/Friendlist.h"
#include "social/NewPlayerMetAnnouncementData.h"
#include "social/NewsStand.h"
#include "social/Notifications.h"
#include "social/SocialMessageHandlers.h"
#include "social/WhatsNew.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "support/ScopedPort.h"
#include "tutorial/TutorialHacks.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using protocol::IModule;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the handlers did that a test can see: every bus post in order and every call into
// a hooked component.
struct Observed {
    // Keeps a copy of the payload beside the event, so a check can read it after the post has
    // returned.
    std::vector<std::pair<TolvanEvent, EventPayload>> posts;
    // Entries are the hook's name with its arguments joined on by colons, so one ElementsAre can
    // check calls, arguments and order together.
    std::vector<std::string> hooks;

    // Keeps order and repeats, so comparing with ElementsAre also catches an extra or misplaced
    // event. Posted below ignores both.
    std::vector<TolvanEvent> Events() const {
        std::vector<TolvanEvent> events;
        for (const auto& [event, payload] : posts) events.push_back(event);
        return events;
    }
    bool Posted(TolvanEvent event) const {
        for (const auto& [e, payload] : posts)
            if (e == event) return true;
        return false;
    }
    // Gives the payload of the first post of the event, or null if there was none. The pointer
    // leads into posts, so it goes stale once posts grows or is cleared.
    const EventPayload* PayloadOf(TolvanEvent event) const {
        for (const auto& [e, payload] : posts)
            if (e == event) return &payload;
        return nullptr;
    }
};

// The recording hooks capture nothing and the bus recorders are plain functions, so both find the
// current fixture through this pointer. It is null while no fixture lives, and Record does not
// test for that: the recorders must be off the bus before it is cleared.
Observed* observed = nullptr;

void Record(TolvanEvent event, const EventPayload& payload) { observed->posts.emplace_back(event, payload); }

// A bus handler is given the payload but not the event it belongs to. One instance per event
// carries that as its template argument.
template <TolvanEvent E>
void RecordOne(const EventPayload& payload) {
    Record(E, payload);
}

// The fold expression makes one subscription per index: index 0 subscribes the recorder for event
// value 0, index 1 the one for value 1, and so on. The caller must keep the returned handles for
// as long as it wants to record.
template <std::size_t... I>
std::vector<EventSubscription> SubscribeAll(std::index_sequence<I...>) {
    std::vector<EventSubscription> subscriptions;
    (subscriptions.push_back(testing::TestIsolation::Subscribe(static_cast<TolvanEvent>(I),
                                                               EventHandler(&RecordOne<static_cast<TolvanEvent>(I)>))),
     ...);
    return subscriptions;
}

// Built as a local in the test body instead of through gtest, so a LogCapture opened before it
// also hears what attaching the handlers logs. The test that looks for handlers added twice
// depends on that order.
class SystemMessageHandlersFixture {
public:
    // The hooks and the bus go back to what they were, so the next fixture of the run
    // starts from the same state.
    ~SystemMessageHandlersFixture() {
        // Dropping the handles is followed by a post because the bus takes changes to its
        // subscriptions in at a post. A recorder may still run during it, so observed stays set
        // until afterwards.
        subscriptions.clear();
        Game::EventBus().Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
        // The hooks are process-wide. The saved copies are default member initialisers, so they
        // were taken before the constructor's body put the recorders in.
        SystemMessageHandlers::Hooks() = savedHooks;
        SocialMessageHandlers::Hooks() = savedSocialHooks;
        observed = nullptr;
        // The handlers go before the dispatcher they are registered on.
        handlers.reset();
        dispatcher = nullptr;
        // Comes last, once the recorders are off, the hooks are back and the handlers are
        // released, so the reset runs without this fixture's parts listening.
        testing::TestIsolation::ResetProcessState();
    }

    SystemMessageHandlersFixture() {
        // Must come before the first subscription and post, since the recorders write through this
        // pointer.
        observed = &seen;
        ModuleHold::Release();
        // Tests begin as if a scene were loaded. The test of a first meeting during a load takes
        // this flag down itself.
        Game::IsSceneLoaded().Set();
        FrontEnd& frontEnd = FrontEnd::Create(std::make_shared<VisualDB>());
        // The handlers are registered on this front end's dispatcher, and Receive has to use the
        // same one; a message given to another dispatcher would not reach them.
        handlers = SystemMessageHandlers::AttachTo(frontEnd.TolvanDispatcher());
        dispatcher = frontEnd.TolvanDispatcher();
        // Covers the event values 0 to 160. A post with a value of 161 or more would go unrecorded
        // and the row expecting it would fail, so a larger event list needs a larger number here.
        subscriptions = SubscribeAll(std::make_index_sequence<161>{});
        // These hooks would otherwise open windows or change the connection. Here they just leave
        // a string, which is what the tests compare.
        auto& hooks = SystemMessageHandlers::Hooks();
        hooks.OnLoginSuccess = [] { observed->hooks.push_back("OnLoginSuccess"); };
        hooks.SetAutoReconnectEnabled = [](bool on) {
            observed->hooks.push_back(on ? "Reconnect:on" : "Reconnect:off");
        };
        hooks.SetupCharacterCreationUi = [] { observed->hooks.push_back("SetupCharacterCreationUi"); };
        hooks.SetAuthenticationPlatform = [](int32_t p) {
            observed->hooks.push_back("AuthPlatform:" + std::to_string(p));
        };
        hooks.CloseSettingsWindow = [] { observed->hooks.push_back("CloseSettingsWindow"); };
        hooks.ShowAccountAlreadyLinkedPopup = [](const auto&) {
            observed->hooks.push_back("AccountAlreadyLinkedPopup");
        };
        hooks.EnableRain = [](bool on) { observed->hooks.push_back(on ? "Rain:on" : "Rain:off"); };
        auto& social = SocialMessageHandlers::Hooks();
        // The flag is spelled out at the end, true as invited and false as inviter:
        // "Invite:5:210030:invited".
        social.ShowMatchmakingInvite = [](int64_t id, int32_t group, bool invited) {
            observed->hooks.push_back("Invite:" + std::to_string(id) + ":" + std::to_string(group) + ":" +
                                      (invited ? "invited" : "inviter"));
        };
        social.CloseFriendlist = [] { observed->hooks.push_back("CloseFriendlist"); };
        social.EnqueueGiftPopup = [](const protocol::DescAmountModule& reward, int32_t giftId) {
            observed->hooks.push_back("Gift:" + std::to_string(giftId) + ":" + std::to_string(reward.descId));
        };
        // Takes the queued subscriptions in before anything is measured.
        Game::EventBus().Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
        // The recorders hear the post above like any other, so it is dropped before a test counts.
        seen.posts.clear();
    }

    // Sends the module through the wire codec and the dispatcher, as the connection does.
    void Receive(const IModule& module) {
        // The handler gets a decoded copy, not the caller's object. A test therefore also relies
        // on the codec carrying the fields it sets, null nested records included.
        const std::vector<uint8_t> bytes = protocol::encodeModule(module);
        std::unique_ptr<IModule> decoded = protocol::decodeModule(bytes);
        // A failed ASSERT leaves this function but not the test that called it, so the caller's
        // checks still run and fail on their own.
        ASSERT_NE(decoded, nullptr);
        // The dispatcher takes over the message; decoded is empty from here on.
        dispatcher->Dispatch(std::move(decoded));
    }

    SystemMessageHandlerHooks savedHooks = SystemMessageHandlers::Hooks();
    SocialMessageHandlerHooks savedSocialHooks = SocialMessageHandlers::Hooks();
    // observed points at this member, so a fixture must stay where it was built and not be copied
    // or moved.
    Observed seen;
    std::shared_ptr<SystemMessageHandlers> handlers;
    // A plain pointer to the front end's dispatcher, not owned here.
    TolvanDispatcher* dispatcher = nullptr;
    std::vector<EventSubscription> subscriptions;
};

protocol::FriendModule FriendData(int64_t playerId, std::string name) {
    protocol::FriendModule data;
    data.playerId = playerId;
    data.name = std::move(name);
    return data;
}

// Fills the friend list directly, without a message. Tests that count posts clear the record
// afterwards, so that the setup is not taken for the handler's work.
void GiveFriend(int64_t playerId, std::string name) {
    protocol::FriendlistResponseModule list;
    list.friendlist.push_back(FriendData(playerId, std::move(name)));
    Game::Friendlist().UpdateFriendlist(list);
}

// One registration: the message to send (built from its generated class), what is set up
// before, and the effect to check afterwards.
struct Row {
    // The class name from kInfo. It is checked against the built message, compared with the
    // registered classes and used as the gtest parameter name, so it has to be unique in the
    // table.
    std::string name;
    // Runs when the fixture stands and before the records are cleared, so its own posts and hook
    // calls do not count. May be empty.
    std::function<void()> before;
    // A function and not a ready message, because the rows are made while gtest sets its tests up,
    // before a fixture exists.
    std::function<std::shared_ptr<IModule>()> make;
    std::function<void(const Observed&)> check;
};

// gtest finds this function by its name and argument types when it prints a parameter. Without it
// a failing row would show up as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

template <class T>
Row R(std::function<void(T&)> fill, std::function<void(const Observed&)> check, std::function<void()> before = {}) {
    return Row{T::kInfo.name, std::move(before),
               [fill] {
                   // Building by id through the factory means the row also depends on the class
                   // being registered there under its own id.
                   auto module = protocol::ModuleFactory::get().createInstance(T::kId);
                   // If the factory gave some other class, the fill is skipped here and the name
                   // check in the row test reports it. An empty fill leaves the message at its
                   // defaults.
                   auto* typed = protocol::moduleCast<T>(module.get());
                   if (typed != nullptr && fill) fill(*typed);
                   return std::shared_ptr<IModule>(std::move(module));
               },
               std::move(check)};
}

// Short form for rows where one post is the effect to check. Further posts beside it are not a
// failure; rows that care about the exact sequence use R with ElementsAre.
template <class T>
Row Posts(TolvanEvent event, std::function<void(T&)> fill = {}, std::function<void()> before = {}) {
    return R<T>(
        std::move(fill), [event](const Observed& o) { EXPECT_TRUE(o.Posted(event)) << TolvanEventName(event); },
        std::move(before));
}

// Makes a fresh table at each call, once for the parameterised test and once for the test that
// compares it with the registered classes. A newly registered class needs a row here, or that
// comparison fails.
std::vector<Row> Rows() {
    using namespace protocol;
    using E = TolvanEvent;
    return {
        // Connection and login.
        R<DisconnectModule>([](auto& m) { m.reason = DisconnectReason::Timeout; },
                            [](const Observed& o) { EXPECT_THAT(o.hooks, ElementsAre("Reconnect:off")); }),
        R<LoginResponseModule>(
            [](auto& m) {
                // A login answer is spread over several places: the entity id becomes the player
                // id, the country goes to tracking, the bus hears of the login and the success
                // hook is called once.
                m.state = LoginState::Success;
                m.entityId = 4242;
                m.geoCountry = "DE";
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::Account().MyPlayerId, 4242);
                EXPECT_EQ(Tracking::GeoCountry().value_or(""), "DE");
                EXPECT_TRUE(o.Posted(E::Login));
                EXPECT_THAT(o.hooks, ElementsAre("OnLoginSuccess"));
            }),
        R<PingPongModule>({}, [](const Observed& o) { EXPECT_TRUE(o.posts.empty()); }),
        R<ConsoleReplyModule>([](auto& m) { m.text = "cows quillmor4everfly"; },
                              [](const Observed& o) {
                                  // The marker quillmor4ever is cut out of the text, so "cows
                                  // quillmor4everfly" becomes "cows fly", and the reply turns into
                                  // an announcement with a header of its own. A reply without the
                                  // marker posts nothing, as ConsoleReplyLevels shows.
                                  const auto* data = o.PayloadOf(E::SimpleAnnouncement)->As<SimpleAnnouncementData>();
                                  ASSERT_NE(data, nullptr);
                                  EXPECT_EQ(data->Header, "Quillmor Fact");
                                  EXPECT_EQ(data->Message, "cows fly");
                              }),
        R<TimeResponseModule>(
            [](auto& m) {
                // A client time of now and a server time five seconds ahead give an answer that
                // fits the range, so it is kept as a sample. The arithmetic itself is left to the
                // ServerTime tests.
                m.clientTime = ServerTime::CurrentTimeMillis();
                m.serverTime = m.clientTime + 5000;
            },
            [](const Observed&) { EXPECT_FALSE(ServerTime::Syncs().empty()); }),
        R<AssetStageModule>([](auto& m) { m.stage = AssetStageModule::AssetStage::TUTORIAL; },
                            [](const Observed& o) {
                                // The message and the asset manager each have their own stage
                                // type, so this checks the conversion between them along with the
                                // stored value.
                                EXPECT_EQ(AssetManager::Instance().RequiredStage(), AssetStage::Tutorial);
                                EXPECT_TRUE(o.Posted(E::AssetManagerRequiredStageSet));
                            }),
        R<SurveyResponseModule>([](auto& m) { m.url = "https://s.example/?u={uid}&c={cc}&again={uid}"; },
                                [](const Observed& o) {
                                    // Both {uid} marks are filled in, not just the first. The id
                                    // is 0 because no login came before, and ZZ is what the link
                                    // gets while the country is unknown.
                                    EXPECT_EQ(Game::SurveyURL(), "https://s.example/?u=0&c=ZZ&again=0");
                                    EXPECT_TRUE(o.Posted(E::SurveyUpdate));
                                }),
        R<RatingResponseModule>([](auto& m) { m.occurrences = 3; },
                                [](const Observed&) { EXPECT_EQ(Game::RatingsOccurrences(), 3); }),
        // Scene.
        R<LoadSceneResponseModule>([](auto& m) { m.sceneDescId = 987654; },
                                   [](const Observed&) {
                                       // The flags of the scene change go down even when the scene is unknown.
                                       EXPECT_FALSE(Game::IsSceneLoaded().IsTrue());
                                   }),
        R<SceneSyncCompletedResponseModule>({},
                                            [](const Observed& o) {
                                                // The flag and the event go together, and
                                                // ElementsAre also rules out a second post.
                                                EXPECT_TRUE(Game::IsSceneSyncCompleted().IsTrue());
                                                EXPECT_THAT(o.Events(), ElementsAre(E::SceneSynced));
                                            }),
        R<SceneNotificationsResponseModule>([](auto& m) { m.notifications.resize(2); },
                                            [](const Observed&) {
                                                ASSERT_NE(Game::Notifications().SceneNotification, nullptr);
                                                EXPECT_EQ(Game::Notifications().SceneNotification->notifications.size(),
                                                          2u);
                                            }),
        R<LevelMoodSwitchModule>([](auto& m) { m.levelMoodFlag = 17; },
                                 [](const Observed& o) { EXPECT_THAT(o.hooks, ElementsAre("Rain:on")); },
                                 [] { Game::IsSceneSyncCompleted().Set(); }),
        // Character and account.
        R<InitialCharacterSelectionResponseModule>({},
                                                   [](const Observed& o) {
                                                       EXPECT_TRUE(Game::Account().IsFirstSession);
                                                       EXPECT_THAT(o.hooks, ElementsAre("SetupCharacterCreationUi"));
                                                   }),
        Posts<SetNameFailedResponseModule>(E::NameSetInvalid),
        Posts<SetNameSuccessResponseModule>(E::NameSetValid),
        R<SetFreeNameChangeResponseModule>([](auto& m) { m.freeNameChange = true; },
                                           [](const Observed&) { EXPECT_TRUE(Game::Account().HasFreeNameChange); }),
        R<IsTutorialCompletedResponseModule>([](auto& m) { m.completed = true; },
                                             [](const Observed& o) {
                                                 EXPECT_TRUE(TutorialHacks::HasTutorialCompleted());
                                                 EXPECT_TRUE(o.Posted(E::HasTutorialCompletedFlagInitialized));
                                             }),
        R<AddAuthProviderResponseModule>(
            [](auto& m) {
                // Nested records such as authData already exist in a fresh message, so the fill
                // can write through the pointer. Tests of empty records set it to null themselves.
                // The provider reaches the hook as a number, here 2.
                m.result = AddAuthProviderResponseModule::Result::Success;
                m.authData->provider = AuthProvider::facebook;
            },
            [](const Observed& o) { EXPECT_THAT(o.hooks, ElementsAre("AuthPlatform:2")); }),
        R<AccountAlreadyLinkedResponseModule>({},
                                              [](const Observed& o) {
                                                  // The order is part of the check: the settings
                                                  // window closes before the popup is shown.
                                                  EXPECT_THAT(o.hooks, ElementsAre("CloseSettingsWindow",
                                                                                   "AccountAlreadyLinkedPopup"));
                                              }),
        R<ShowAnnouncementResponseModule>(
            [](auto& m) {
                m.text = "maintenance";
                // Far enough ahead that the announcement cannot run out during the test, while
                // half the range leaves room for sums with it.
                m.timeout = std::numeric_limits<int64_t>::max() / 2;
            },
            [](const Observed&) {
                ASSERT_TRUE(Game::ServerAnnouncementManager().ActiveAnnouncement().has_value());
                EXPECT_EQ(Game::ServerAnnouncementManager().ActiveAnnouncement()->text, "maintenance");
            }),
        R<ClearAnnouncementResponseModule>(
            {}, [](const Observed&) { EXPECT_FALSE(Game::ServerAnnouncementManager().ActiveAnnouncement()); },
            [] {
                // Puts an announcement up first. Without it the check for none would hold even if
                // the message did nothing.
                ShowAnnouncementResponseModule shown;
                shown.text = "x";
                shown.timeout = std::numeric_limits<int64_t>::max() / 2;
                Game::ServerAnnouncementManager().ShowAnnouncement(shown);
            }),
        // Wallet, experience, energy and inventories.
        R<CurrencyListResponseModule>([](auto& m) { m.currencies.emplace_back(50001, 120); },
                                      [](const Observed& o) {
                                          EXPECT_EQ(Game::Wallet().GetAmount(50001), 120);
                                          EXPECT_TRUE(o.Posted(E::OnWalletReset));
                                      }),
        R<CurrencyUpdateResponseModule>(
            [](auto& m) {
                // The setup gives the wallet an empty list, so currency 50002 is new to it and the
                // 7 read back can come from this message alone.
                m.currency->descId = 50002;
                m.currency->amount = 7;
            },
            [](const Observed&) { EXPECT_EQ(Game::Wallet().GetAmount(50002), 7); },
            [] { Game::Wallet().SetWalletData({}); }),
        R<PlayerExpResponseModule>([](auto& m) { m.expModule->amount = 1300; },
                                   [](const Observed&) {
                                       EXPECT_EQ(Game::PlayerExp().Experience, 1300);
                                       // The loaded flag matters as well as the amount: it stays
                                       // down when the message carries no experience record, which
                                       // a later test checks.
                                       EXPECT_TRUE(Game::PlayerExp().IsLoaded.IsTrue());
                                   }),
        R<PlayerExpGainedResponseModule>([](auto& m) { m.amount = 15; },
                                         [](const Observed&) { EXPECT_EQ(Game::PlayerExp().Experience, 15); }),
        R<EnergyUpdateResponseModule>(
            [](auto& m) {
                m.currentEnergy = 30;
                m.reason = EnergyUpdateResponseModule::Reason::AUTOREGENERATION;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::Energy().CurrentEnergy, 30);
                // The reason decides the extra event: with AUTOREGENERATION, EnergyRegenerating is
                // posted, and that before EnergySet.
                EXPECT_THAT(o.Events(), ElementsAre(E::EnergyRegenerating, E::EnergySet));
            }),
        R<EnergyInitResponseModule>(
            [](auto& m) {
                m.currentEnergy = 25;
                m.freeEnergyRefills = 2;
                m.lastEnergyRestore = 123456;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::Energy().LastEnergyRestore, 123456);
                EXPECT_EQ(Game::Energy().FreeEnergyRefills, 2);
                // Without a reason the change is no regeneration.
                EXPECT_THAT(o.Events(), ElementsAre(E::EnergySet));
            }),
        R<UnlockInventoryResponseModule>([](auto& m) { m.entries.emplace_back(77, 1); },
                                         [](const Observed& o) {
                                             EXPECT_TRUE(Game::UnlockInventory().Has(77));
                                             EXPECT_TRUE(o.Posted(E::InventoryUnlockUpdated));
                                         }),
        Posts<ToolListReponseModule>(E::OwnedToolsChanged, [](auto& m) { m.tools.resize(1); }),
        R<StorageResponseModule>(
            [](auto& m) {
                // The pair is an item id and an amount, here four of item 3001; the capacity
                // travels in the same message.
                m.items.emplace_back(3001, 4);
                m.capacity = 50;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::Items().GetItemAmount(3001), 4);
                EXPECT_EQ(Game::Items().Capacity, 50);
                EXPECT_TRUE(o.Posted(E::StorageDataChanged));
            }),
        Posts<BuildingStashResponseModule>(E::OnStashUpdated, [](auto& m) { m.stash.emplace_back(11, 2); }),
        Posts<BuildingPlacedResponseModule>(E::BuildingPlacedResponse),
        R<FertilizeUpdateResponseModule>([](auto& m) { m.availableFertilizers = 4; },
                                         [](const Observed& o) {
                                             EXPECT_EQ(Game::Fertilize().AvailableFertilizers, 4);
                                             EXPECT_TRUE(o.Posted(E::AvailableFertilizersUpdated));
                                         }),
        R<FarmBuffResponseModule>([](auto& m) { m.storedBuffs.emplace_back(900, 3); },
                                  [](const Observed& o) {
                                      EXPECT_EQ(Game::FarmBuffs().StoredBuffs.at(900), 3);
                                      EXPECT_TRUE(o.Posted(E::OnFarmBuffUpdate));
                                  }),
        // Without the player's avatar nothing is granted.
        R<RewardListResponseModule>([](auto& m) { m.data.resize(1); },
                                    [](const Observed& o) { EXPECT_FALSE(o.Posted(E::RewardReceived)); }),
        R<DailyLoginRewardResponseModule>([](auto& m) { m.day = 3; },
                                          [](const Observed&) {
                                              EXPECT_EQ(Game::DailyLogin().LoginDay, 3);
                                              EXPECT_EQ(Game::DailyLogin().NewsPopupChecks, 1);
                                          }),
        R<PaymentSuccessResponseModule>(
            [](auto& m) { m.isFirstPayment = true; },
            [](const Observed& o) { EXPECT_THAT(o.Events(), ElementsAre(E::PaymentSuccess, E::FirstPaymentSuccess)); }),
        R<PaymentReceiptRefusedResponseModule>({}, [](const Observed& o) { EXPECT_TRUE(o.posts.empty()); }),
        Posts<EVoucherRedeemResponseModule>(E::OnEVoucherResponseUpdate),
        // Shops and offers.
        Posts<ServerAvailableProductsResponseModule>(E::OnShopProductsSet, [](auto& m) { m.products.resize(2); }),
        R<ShopBuyProductResponseModule>({}, [](const Observed& o) { EXPECT_TRUE(o.posts.empty()); }),
        Posts<SlotShopListResponseModule>(E::TailorOffersUpdated),
        Posts<LimitedShopListResponseModule>(E::LimitShopOffersUpdated),
        Posts<PrivateOfferResponseModule>(E::PrivateOffer),
        // Timed events and achievements.
        R<EventListResponseModule>(
            [](auto& m) {
                m.events.resize(1);
                m.events[0].uniqueId = 5;
            },
            [](const Observed& o) {
                EXPECT_NE(Game::Events().Find(5), nullptr);
                EXPECT_TRUE(o.Posted(E::OnEventsUpdated));
            }),
        // An event the client does not hold still refreshes the windows.
        Posts<EventResponseModule>(E::OnEventsUpdated, [](auto& m) { m.uniqueId = 99; }),
        R<EventStartedResponseModule>([](auto& m) { m.uniqueId = 5; },
                                      [](const Observed&) {
                                          // Remembered until the event is listed.
                                          EventListResponseModule list;
                                          // The start message named an event that was not held, so
                                          // the check supplies the list itself afterwards. Event 5
                                          // then comes up as started although the list says
                                          // nothing of it.
                                          list.events.resize(1);
                                          list.events[0].uniqueId = 5;
                                          Game::Events().UpdateList(list);
                                          EXPECT_TRUE(Game::Events().Find(5)->Started);
                                      }),
        R<EventEndedResponseModule>([](auto& m) { m.uniqueId = 6; },
                                    [](const Observed&) {
                                        // Nothing was listed for event 6 in this row, yet it can
                                        // be found: the end message leaves an entry of its own,
                                        // marked as ended.
                                        ASSERT_NE(Game::Events().Find(6), nullptr);
                                        EXPECT_TRUE(Game::Events().Find(6)->Ended);
                                    }),
        R<EventAboutToEndResponseModule>(
            [](auto& m) {
                m.uniqueId = 5;
                m.endTime = 777;
            },
            [](const Observed&) {
                EXPECT_TRUE(Game::Events().Find(5)->AboutToEnd);
                EXPECT_EQ(Game::Events().Find(5)->EndTime, 777);
            },
            [] {
                // Lists event 5 first, so the message has an entry on which to set both the mark
                // and the new end time.
                EventListResponseModule list;
                list.events.resize(1);
                list.events[0].uniqueId = 5;
                Game::Events().UpdateList(list);
            }),
        Posts<AchievementListResponseModule>(E::OnAchievementsUpdated),
        R<AchievementCounterResponseModule>(
            [](auto& m) {
                m.descId = 31;
                m.counter = 8;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::Achievements().GetCounter(31), 8);
                EXPECT_TRUE(o.Posted(E::OnAchievementsSingleUpdate));
            }),
        // Quests.
        Posts<QuestListResponseModule>(E::QuestsUpdated),
        R<TutorialQuestListResponseModule>(
            [](auto& m) {
                // A quest that was not held before is announced as added first, and then the
                // update of the whole list follows.
                m.quests.resize(1);
                m.quests[0].descId = 9;
            },
            [](const Observed& o) { EXPECT_THAT(o.Events(), ElementsAre(E::TutorialAdded, E::TutorialsUpdated)); }),
        Posts<JournalQuestListResponseModule>(E::OnJournalQuestsUpdate),
        Posts<DailyQuestListResponseModule>(E::OnDailyQuestsUpdate),
        Posts<DailyQuestUpdateResponseModule>(E::OnDailyQuestsSingleQuestUpdate, {},
                                              [] {
                                                  // The list gets one entry at its defaults, and the
                                                  // message that follows keeps its defaults too, so
                                                  // the update meets an entry it can belong to.
                                                  DailyQuestListResponseModule list;
                                                  list.entries.resize(1);
                                                  Game::DailyQuests().Update(list);
                                              }),
        R<MapQuestEntryListResponse>(
            [](auto& m) {
                m.entries.resize(1);
                m.entries[0].slotDescId = 3;
            },
            [](const Observed&) { EXPECT_EQ(Game::MapQuests().QuestsBySlot.count(3), 1u); }),
        R<MapQuestProgressResponseModule>(
            [](auto& m) {
                // The message names one number in one slot: counter 2 goes to index taskIdx 0 of
                // the progress list of slot 3.
                m.slotDescId = 3;
                m.taskIdx = 0;
                m.counter = 2;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::MapQuests().QuestsBySlot.at(3).conditionProgress[0], 2);
                EXPECT_TRUE(o.Posted(E::OnQuestProgressUpdated));
            },
            [] {
                // The slot must already hold a quest whose progress list reaches the index in the
                // message; here it starts as {0} and ends as {2}.
                MapQuestEntryModule entry;
                entry.slotDescId = 3;
                entry.conditionProgress = {0};
                Game::MapQuests().SetQuests({entry});
            }),
        R<DescProgressionListResponseModule>([](auto& m) { m.descs.emplace_back(210001, 2); },
                                             [](const Observed& o) {
                                                 EXPECT_EQ(Game::DescProgression().GetValue(210001), 2);
                                                 // The general event comes first and the one for the
                                                 // whole list second; ElementsAre holds the handler
                                                 // to that order.
                                                 EXPECT_THAT(o.Events(), ElementsAre(E::OnDescProgressionUpdated,
                                                                                     E::OnDescProgressionListUpdate));
                                             }),
        // Orders, cargo boats and expeditions.
        R<OrderboardListResponseModule>([](auto& m) { m.orderboards.resize(1); },
                                        [](const Observed& o) {
                                            // Two different events with almost the same name. Both
                                            // are posted, the one with the On prefix first, and
                                            // listeners may hang on either.
                                            EXPECT_THAT(o.Events(), ElementsAre(E::OnOrderboardDataChanged,
                                                                                E::OrderboardDataChanged));
                                        }),
        Posts<OrderboardProgressRewardResponseModule>(E::OrderboardProgressRewardReceived),
        R<RewardChestResponseModule>({},
                                     [](const Observed&) { EXPECT_EQ(Game::Orderboards().QueuedChests.size(), 1u); }),
        Posts<CargoboardUpdateResponseModule>(E::CargoboardUpdate),
        R<CargoEntryUpdateResponseModule>(
            {},
            [](const Observed& o) { EXPECT_THAT(o.Events(), ElementsAre(E::CargoboardUpdate, E::CargoEntryUpdate)); },
            [] {
                // The entry message keeps its default fields, so the board is given one cargo with
                // one slot, likewise at defaults, for it to land in. What this update posts is
                // cleared before the message goes out.
                CargoboardUpdateResponseModule board;
                board.cargos.resize(1);
                board.cargos[0].slots.resize(1);
                Game::Cargoboards().Update(board);
            }),
        R<CargoSetAnimationStartedResponseModule>(
            {}, [](const Observed&) { EXPECT_TRUE(Game::Cargoboards().Data.Cargos[0].animationStarted); },
            [] {
                // The animation message is applied to a cargo the client already holds, so one at
                // its defaults is put on the board first.
                CargoboardUpdateResponseModule board;
                board.cargos.resize(1);
                Game::Cargoboards().Update(board);
            }),
        Posts<ExpeditionUpdateResponseModule>(E::OnExpeditionsUpdate),
        // Minigames and companions.
        R<MinigameProgressResponseModule>({},
                                          [](const Observed& o) {
                                              // No minigame runs before this message, so its first
                                              // progress also counts as the start and is announced
                                              // ahead of the update.
                                              EXPECT_THAT(o.Events(),
                                                          ElementsAre(E::MinigameStarted, E::MinigameProgressUpdate));
                                          }),
        Posts<ComboMinigameListResponseModule>(E::OnComboMinigamesUpdate, [](auto& m) { m.states.resize(1); }),
        Posts<ComboMinigameResponseModule>(E::OnComboMinigamesUpdate),
        R<CompanionListResponse>(
            [](auto& m) {
                m.equippedCompanion = 44;
                m.companions.resize(1);
                m.companions[0].descId = 44;
                // The name in the message is the one the player sees as the companion's own; the
                // storage keeps it as customName under the descriptor id 44.
                m.companions[0].name = "Rex";
            },
            [](const Observed&) {
                EXPECT_EQ(Game::CompanionStorage().EquippedCompanionDescId(), 44);
                EXPECT_EQ(Game::CompanionStorage().Companions.at(44).customName, "Rex");
            }),
        R<CompanionEquipResponseModule>([](auto& m) { m.descId = 45; },
                                        [](const Observed& o) {
                                            EXPECT_EQ(Game::CompanionStorage().EquippedCompanionDescId(), 45);
                                            EXPECT_TRUE(o.Posted(E::OnNewCompanionEquipped));
                                        }),
        // Friend list and invites.
        R<FriendlistResponseModule>([](auto& m) { m.friendlist.push_back(FriendData(5, "Ana")); },
                                    [](const Observed& o) {
                                        ASSERT_NE(Game::Friendlist().GetFriendById(5), nullptr);
                                        EXPECT_TRUE(o.Posted(E::OnFriendlistUpdated));
                                    }),
        R<FriendUpdateResponseModule>([](auto& m) { *m.friend_ = FriendData(5, "Ana B"); },
                                      [](const Observed& o) {
                                          // The setup put the same player in as "Ana". Reading
                                          // "Ana B" shows that the held entry took the new data
                                          // instead of the old one staying.
                                          EXPECT_EQ(Game::Friendlist().GetFriendById(5)->Data.name, "Ana B");
                                          EXPECT_TRUE(o.Posted(E::OnFriendlistUpdated));
                                      },
                                      [] { GiveFriend(5, "Ana"); }),
        R<FriendAddResponseModule>([](auto& m) { *m.friend_ = FriendData(6, "Bo"); },
                                   [](const Observed&) { EXPECT_NE(Game::Friendlist().GetFriendById(6), nullptr); }),
        R<FriendRemoveResponseModule>([](auto& m) { m.playerId = 5; },
                                      [](const Observed& o) {
                                          EXPECT_EQ(Game::Friendlist().GetFriendById(5), nullptr);
                                          EXPECT_TRUE(o.Posted(E::OnFriendlistUpdated));
                                      },
                                      [] { GiveFriend(5, "Ana"); }),
        R<FriendAddFailedResponseModule>({}, [](const Observed& o) { EXPECT_TRUE(o.posts.empty()); }),
        R<FriendCooldownUpdateResponseModule>(
            [](auto& m) {
                m.data->playerId = 8;
                m.data->cooldownUntil = 999;
            },
            [](const Observed&) { EXPECT_EQ(Game::Friendlist().InviteCooldowns().at(8), 999); }),
        Posts<FindFriendResponseModule>(E::OnFindPlayerResponse),
        Posts<FriendInviteResponseModule>(E::OnFriendInviteResponse),
        Posts<SceneChangeInfoResponseModule>(E::OnFriendlistUpdated),
        R<CannotJoinFarmResponseModule>([](auto& m) { m.targetPlayerId = 5; },
                                        [](const Observed& o) {
                                            // The refusal touches three places: the friend is
                                            // marked, the friend list window closes and the player
                                            // is told. The mark needs the friend on the list,
                                            // hence the setup.
                                            EXPECT_TRUE(Game::Friendlist().GetFriendById(5)->FarmJoinBlocked);
                                            EXPECT_THAT(o.hooks, ElementsAre("CloseFriendlist"));
                                            EXPECT_TRUE(o.Posted(E::SimpleAnnouncement));
                                        },
                                        [] { GiveFriend(5, "Ana"); }),
        // Friendship experience and referral.
        R<FriendExpListResponseModule>(
            [](auto& m) {
                m.friendExpEntries.resize(1);
                m.friendExpEntries[0].playerId = 5;
                m.friendExpEntries[0].exp = 40;
            },
            [](const Observed& o) {
                EXPECT_EQ(Game::FriendRelations().GetFriendExp(5), 40);
                EXPECT_TRUE(o.Posted(E::OnFriendRelationSet));
            }),
        R<FriendExpGainedResponseModule>(
            [](auto& m) {
                // No experience with this friend is held before, so the gain of 3 is also the
                // total: 0 + 3.
                m.friendPlayerId = 5;
                m.amount = 3;
            },
            [](const Observed&) { EXPECT_EQ(Game::FriendRelations().GetFriendExp(5), 3); }),
        Posts<FriendReferralResponseModule>(E::OnFriendEnteredReferralCode),
        // Other players in the world.
        R<FirstTimeMeetResponseModule>([](auto& m) { m.otherPlayerId = 77; },
                                       [](const Observed& o) {
                                           const auto* data =
                                               o.PayloadOf(E::NewPlayerMet)->As<NewPlayerMetAnnouncementData>();
                                           ASSERT_NE(data, nullptr);
                                           EXPECT_EQ(data->OtherPlayerId, 77);
                                           // Nobody with id 77 is known to the client in this row,
                                           // so the announcement goes out with an empty name and
                                           // is not held back.
                                           EXPECT_EQ(data->OtherPlayerName, "");
                                       }),
        R<AZFriendInviteResponseModule>(
            [](auto& m) {
                // The sender has to be on the friend list, which the setup sees to. The same
                // invite from a stranger opens nothing, as a later test shows.
                m.playerId = 5;
                m.sceneGroupDescId = 210030;
            },
            [](const Observed& o) {
                EXPECT_THAT(o.hooks, ElementsAre("Invite:5:210030:invited"));
                EXPECT_TRUE(o.Posted(E::FriendAZInviteRecieved));
            },
            [] { GiveFriend(5, "Ana"); }),
        R<FriendMapQuestStatusResponseModule>(
            [](auto& m) {
                m.sceneGroupDescId = 210030;
                m.dailyQuestStatusList.resize(3);
                // Three entries for two players: player 3 has not completed the quest and is left
                // out, and the second entry for player 2 adds nothing to a set. What remains is
                // {2}.
                m.dailyQuestStatusList[0] = FriendMapQuestStatusModule(2, true);
                m.dailyQuestStatusList[1] = FriendMapQuestStatusModule(3, false);
                m.dailyQuestStatusList[2] = FriendMapQuestStatusModule(2, true);
            },
            [](const Observed& o) {
                const auto* data = o.PayloadOf(E::FriendDailyQuestStatusReceived)->As<FriendMapQuestStatusData>();
                ASSERT_NE(data, nullptr);
                EXPECT_EQ(data->SceneGroupDescId, 210030);
                EXPECT_THAT(data->questCompletedFriendIdSet, ElementsAre(2));
            }),
        Posts<InteractionSharedLootResponseModule>(E::SimpleAnnouncement, [](auto& m) { m.playerName = "Ana"; }),
        // Gifts, mail and news.
        Posts<GiftReceivedResponseModule>(
            E::SimpleAnnouncement, [](auto& m) { m.sourcePlayerId = 5; }, [] { GiveFriend(5, "Ana"); }),
        Posts<GiftsUpdateResponseModule>(E::GiftsRemainingUpdated),
        R<GiftRewardResponseModule>(
            [](auto& m) {
                m.giftId = 12;
                m.rewards.emplace_back(3001, 1);
                m.rewards.emplace_back(3002, 2);
                m.rewards.emplace_back(3003, 3);
            },
            [](const Observed& o) {
                // One message with three rewards gives three popups under the same gift id, in the
                // order of the list.
                EXPECT_THAT(o.hooks, ElementsAre("Gift:12:3001", "Gift:12:3002", "Gift:12:3003"));
            }),
        Posts<MailBoxResponseModule>(E::OnNewMailUpdated),
        R<SendNewsModule>(
            [](auto& m) {
                m.news.resize(2);
                m.news[0].newsVersion = 8;
                m.news[1].newsVersion = 9;
            },
            // The news stand stays switched off: the message is ignored.
            [](const Observed&) { EXPECT_EQ(Game::NewsStand().GetNewsCount(), 0); }),
        R<WhatsNewResponseModule>([](auto& m) { m.whatsNewModules.resize(1); },
                                  [](const Observed&) { EXPECT_TRUE(Game::WhatsNew().HasAnyNews()); }),
    };
}

class SystemMessageHandlersRowTest : public ::testing::TestWithParam<Row> {};

TEST_P(SystemMessageHandlersRowTest, ReachesItsHandlerWithItsEffect) {
    // Opened before the fixture, so it covers the attaching of the handlers and the dispatch
    // below.
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    const Row& row = GetParam();
    // The setup runs before the two clears, so what it posts or calls is not counted as the
    // message's effect.
    if (row.before) row.before();
    fixture.seen.posts.clear();
    fixture.seen.hooks.clear();
    std::shared_ptr<IModule> module = row.make();
    // Guards the row itself: a class that answers to another name would otherwise be tested under
    // the wrong label.
    ASSERT_EQ(module->getClassInfo().name, row.name);
    fixture.Receive(*module);
    // Some rows expect that nothing is posted, which would also hold if the message reached no
    // handler. These two lines tell the cases apart.
    EXPECT_FALSE(log.AnyContains("Receiving unhandled network system message"));
    EXPECT_FALSE(log.AnyContains("nothing connected to"));
    row.check(fixture.seen);
}

// gtest takes the class name as the test's name, which must be unique and made of letters, digits
// and underscores. A second row for the same class would break that.
INSTANTIATE_TEST_SUITE_P(AllRegistrations, SystemMessageHandlersRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(SystemMessageHandlersTest, RegistersEachOfTheNinetyFourClassesOnceAndTheTableCoversThem) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    const auto& classes = SystemMessageHandlers::RegisteredClasses();
    EXPECT_EQ(classes.size(), 94u);
    // Sets are compared, so the order of registration and of the table does not matter. A class
    // without a row fails the test just as a row without a registered class does.
    std::set<std::string> registered;
    for (const protocol::ClassInfo* info : classes) {
        EXPECT_TRUE(fixture.dispatcher->HasSystemMessageHandler(*info)) << info->name;
        registered.insert(info->name);
    }
    std::set<std::string> tabled;
    for (const Row& row : Rows()) tabled.insert(row.name);
    EXPECT_EQ(registered, tabled);
    // Registration happens in the fixture's constructor, so the log had to be open before it for
    // this line to mean something.
    EXPECT_FALSE(log.AnyContains("Adding system handler twice"));
}

// ---- Login states ----

TEST(SystemMessageHandlersTest, EnqueuedThenSuccessCompletesTheLoginOnlyOnce) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // Being queued is an interim state. It is logged, but neither the event nor the hook may come
    // yet.
    protocol::LoginResponseModule queued;
    queued.state = protocol::LoginState::Enqueued;
    fixture.Receive(queued);
    EXPECT_TRUE(log.AnyContains("Login queued! Waiting for next update"));
    EXPECT_FALSE(fixture.seen.Posted(TolvanEvent::Login));
    protocol::LoginResponseModule success;
    success.state = protocol::LoginState::Success;
    success.entityId = 9;
    fixture.Receive(success);
    // Both records still hold everything since the start of the test, so one entry in each shows
    // that the queued answer added nothing.
    EXPECT_THAT(fixture.seen.Events(), ElementsAre(TolvanEvent::Login));
    EXPECT_THAT(fixture.seen.hooks, ElementsAre("OnLoginSuccess"));
    EXPECT_TRUE(log.AnyContains("Login successful, your <color=green>playerId is: 9</color>"));
}

TEST(SystemMessageHandlersTest, DeniedOrUnknownLoginStateIsNoLogin) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // Given as numbers because -1 is no defined state. It has to stay last: the log is cleared at
    // the start of each round, and the check after the loop looks for its line.
    for (int16_t state : {int16_t{1}, int16_t{3}, int16_t{-1}}) {
        log.Clear();
        protocol::LoginResponseModule answer;
        answer.state = static_cast<protocol::LoginState>(state);
        answer.entityId = 666;
        // Called directly and not through Receive, so the test does not depend on what the codec
        // makes of an undefined value.
        fixture.handlers->HandleLoginResponse(answer);
        // The answer carries entity id 666. The player id staying 0 shows that it is not taken
        // over from a login that failed.
        EXPECT_EQ(Game::Account().MyPlayerId, 0) << state;
        EXPECT_FALSE(fixture.seen.Posted(TolvanEvent::Login)) << state;
        EXPECT_THAT(fixture.seen.hooks, IsEmpty()) << state;
        EXPECT_FALSE(log.Messages(engine::LogType::Error).empty()) << state;
    }
    EXPECT_TRUE(log.AnyContains("Unknown login state: -1"));
}

// ---- First session ----

TEST(SystemMessageHandlersTest, AFirstSessionPlaysTheFrontEndsStartCinematicUnlessToldToSkipIt) {
    SystemMessageHandlersFixture fixture;
    // A reference into the front end's own data, so that assigning to it below changes what the
    // handler reads.
    std::string& cinematic = FrontEnd::Instance()->VisualDB().StartCinematicSceneName;
    const std::string keptCinematic = cinematic;
    const bool keptFirstSession = Game::Account().IsFirstSession;
    struct Case {
        std::string cinematic;
        bool skip;
        bool createsTheCharacter;
    };
    testing::LogCapture log;
    // Without a cinematic there is nothing to play and the character creation opens at once. With
    // one it plays, unless skipping is asked for, which again leads straight to the character
    // creation.
    for (const Case& c : {Case{"", false, true}, Case{"IntroCinematic", false, false}, Case{"IntroCinematic", true, true}}) {
        SCOPED_TRACE(c.cinematic + (c.skip ? " skipped" : ""));
        cinematic = c.cinematic;
        fixture.seen.hooks.clear();
        log.Clear();
        fixture.handlers->HandleUpdateDecisionPointCompleted(true, c.skip);
        // The hook and the failed scene load below are opposites: exactly one of the two is
        // expected in each case.
        EXPECT_EQ(fixture.seen.hooks, c.createsTheCharacter ? std::vector<std::string>{"SetupCharacterCreationUi"}
                                                            : std::vector<std::string>{});
        // The scene is unknown here, so loading it shows as the scene manager's error.
        EXPECT_EQ(log.AnyContains("Scene 'IntroCinematic' couldn't be loaded"), !c.createsTheCharacter);
    }
    // Put back by hand, since the name and the flag were changed outside what the fixture saves.
    cinematic = keptCinematic;
    Game::Account().IsFirstSession = keptFirstSession;
}

// ---- Disconnect reasons ----

TEST(SystemMessageHandlersTest, DisconnectReasonsDecideWhetherToReconnect) {
    struct Case {
        int16_t reason;
        std::vector<std::string> hooks;
        std::string line;
    };
    // The timeout and the duplicate connection switch reconnecting off. For the other reasons the
    // hook is not called, which leaves the setting as it was. Reasons are given as numbers so that
    // 9, which has no name, can be among them.
    const std::vector<Case> cases = {
        {0, {"Reconnect:off"}, "Server disconnected us! Reason: Timeout"},
        {1, {}, "Server disconnected us! Reason: Shutdown"},
        {2, {"Reconnect:off"}, "Duplicate connection! Not retrying connection!"},
        {3, {}, "Server disconnected us! Reason: Error"},
        {9, {}, "Unknown disconnect reason: 9"},
    };
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    for (const Case& c : cases) {
        log.Clear();
        fixture.seen.hooks.clear();
        protocol::DisconnectModule message;
        message.reason = static_cast<protocol::DisconnectReason>(c.reason);
        // Called directly, so the undefined reason reaches the handler just as it was cast.
        fixture.handlers->HandleDisconnect(message);
        EXPECT_EQ(fixture.seen.hooks, c.hooks) << c.reason;
        EXPECT_TRUE(log.AnyContains(c.line)) << c.reason;
    }
}

// ---- Empty nested records ----

TEST(SystemMessageHandlersTest, EmptyNestedRecordsAreLoggedAndSkipped) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // Gives the handlers something they could spoil: 10 of currency 50001 and a friend named Ana,
    // both compared again after the empty messages.
    Game::Wallet().SetWalletData({DescAmount(50001, 10)});
    GiveFriend(5, "Ana");
    fixture.seen.posts.clear();

    protocol::CurrencyUpdateResponseModule currency;
    // A null nested record is a message the codec can carry, so a handler has to look before it
    // reads through the pointer.
    currency.currency = nullptr;
    fixture.Receive(currency);
    EXPECT_EQ(Game::Wallet().GetAmount(50001), 10);

    protocol::PlayerExpResponseModule exp;
    exp.expModule = nullptr;
    fixture.Receive(exp);
    EXPECT_FALSE(Game::PlayerExp().IsLoaded.IsTrue());

    protocol::FriendUpdateResponseModule update;
    update.friend_ = nullptr;
    fixture.Receive(update);
    protocol::FriendAddResponseModule add;
    add.friend_ = nullptr;
    fixture.Receive(add);
    protocol::FriendInviteResponseModule invite;
    invite.player = nullptr;
    fixture.Receive(invite);
    protocol::FriendCooldownUpdateResponseModule cooldown;
    cooldown.data = nullptr;
    fixture.Receive(cooldown);
    protocol::MinigameProgressResponseModule minigame;
    minigame.quest = nullptr;
    fixture.Receive(minigame);
    protocol::AddAuthProviderResponseModule auth;
    auth.authData = nullptr;
    fixture.Receive(auth);
    protocol::AccountAlreadyLinkedResponseModule linked;
    linked.otherAccount = nullptr;
    fixture.Receive(linked);

    protocol::DailyQuestListResponseModule dailies;
    dailies.entries.resize(1);
    // The dailies must be held before the empty update comes; otherwise it might be passed over
    // for want of a list and not for its missing quest.
    Game::DailyQuests().Update(dailies);
    protocol::DailyQuestUpdateResponseModule daily;
    daily.questModule = nullptr;
    fixture.Receive(daily);

    protocol::CargoboardUpdateResponseModule board;
    board.cargos.resize(1);
    board.cargos[0].slots.resize(1);
    // Gives the entry message a board with a slot, so that the missing entry is the sole reason
    // for leaving it alone.
    Game::Cargoboards().Update(board);
    fixture.seen.posts.clear();
    protocol::CargoEntryUpdateResponseModule crate;
    crate.entry = nullptr;
    fixture.Receive(crate);

    EXPECT_THAT(fixture.seen.Events(), IsEmpty());
    // The hook record was not cleared on the way, so it covers the whole sequence. The
    // linked-account message still closes the settings window but shows no popup, because it has
    // no other account to show.
    EXPECT_THAT(fixture.seen.hooks, ElementsAre("CloseSettingsWindow"));
    EXPECT_EQ(Game::Friendlist().GetFriendById(5)->Data.name, "Ana");
    EXPECT_TRUE(Game::Friendlist().InviteCooldowns().empty());
    EXPECT_FALSE(Game::Minigame().CurrentQuest.has_value());
    // A lower bound, so a handler may log more than one warning without breaking the test.
    EXPECT_GE(log.Messages(engine::LogType::Warning).size(), 7u);
}

TEST(SystemMessageHandlersTest, EmptyChapterQuestClearsTheJournalChapter) {
    SystemMessageHandlersFixture fixture;
    protocol::JournalQuestListResponseModule withChapter;
    withChapter.activeQuest->descId = 500;
    fixture.Receive(withChapter);
    ASSERT_TRUE(Game::Journal().activeQuestModule.has_value());
    protocol::JournalQuestListResponseModule empty;
    // Here null carries a meaning and is not passed over as in the test above: the journal has no
    // active chapter any more. The completed list of the same message must still be taken in.
    empty.activeQuest = nullptr;
    empty.completedQuests = {500};
    fixture.Receive(empty);
    EXPECT_FALSE(Game::Journal().activeQuestModule.has_value());
    // The completed quests are optional, and an empty list as the fallback makes a missing value
    // fail this check instead of ending the run.
    EXPECT_THAT(Game::Journal().completedQuests.value_or(std::vector<int32_t>{}), ElementsAre(500));
}

// ---- Steps of their own ----

TEST(SystemMessageHandlersTest, RainWaitsForTheSceneSync) {
    SystemMessageHandlersFixture fixture;
    // The fixture does not promise the state of this flag, and the test needs the time before the
    // sync.
    Game::IsSceneSyncCompleted().Unset();
    protocol::LevelMoodSwitchModule mood;
    mood.levelMoodFlag = 17;
    fixture.Receive(mood);
    // The switch to 17 is held back while the scene is not synced; the hook stays silent until the
    // sync message below brings it out.
    EXPECT_THAT(fixture.seen.hooks, IsEmpty());
    fixture.Receive(protocol::SceneSyncCompletedResponseModule());
    EXPECT_THAT(fixture.seen.hooks, ElementsAre("Rain:on"));
    // After the sync there is nothing to wait for: 15 turns the rain off as soon as the message
    // comes.
    mood.levelMoodFlag = 15;
    fixture.Receive(mood);
    EXPECT_THAT(fixture.seen.hooks, ElementsAre("Rain:on", "Rain:off"));
}

// A server repeating the sync without a scene change between would restart the scene's
// music and everything that listens for the sync each time: only the first counts.
TEST(SystemMessageHandlersTest, ARepeatedSceneSyncIsIgnoredUntilTheSceneChanges) {
    SystemMessageHandlersFixture fixture;
    Game::IsSceneSyncCompleted().Unset();
    testing::LogCapture log;
    // The first message counts and the other 49 are refused.
    for (int i = 0; i < 50; ++i) fixture.Receive(protocol::SceneSyncCompletedResponseModule());
    EXPECT_THAT(fixture.seen.Events(), ElementsAre(TolvanEvent::SceneSynced));
    const auto errors = log.Messages(engine::LogType::Error);
    const auto lines = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("the scene is synchronised already") != std::string::npos;
    });
    // The refusal must be logged at least once, but 49 refusals may not cost more than five lines,
    // so a repeating server cannot fill the log.
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 5);

    Game::IsSceneSyncCompleted().Unset();  // as a scene change does
    fixture.Receive(protocol::SceneSyncCompletedResponseModule());
    EXPECT_THAT(fixture.seen.Events(), ElementsAre(TolvanEvent::SceneSynced, TolvanEvent::SceneSynced));
}

// The scene's views as the handlers reach them: each sync step noted with what the
// handlers had done by then.
class NotedSceneViews final : public ISceneViews {
public:
    // Holds a reference to the record. The test below assigns a new value to that same object
    // instead of replacing it, which keeps the reference valid.
    explicit NotedSceneViews(Observed& seen) : seen(seen) {}
    // Notes the flag and the number of posts at the moment of the call. "flag set; 0 posts"
    // therefore proves the order: after the flag and before the bus.
    void SceneSyncCompleted() override {
        seen.hooks.push_back(std::string("views synced; flag ") +
                             (Game::IsSceneSyncCompleted().IsTrue() ? "set" : "unset") + "; " +
                             std::to_string(seen.posts.size()) + " posts");
    }
    bool IsFriendsFarm() const override { return friendsFarm; }

    bool friendsFarm = false;

private:
    Observed& seen;
};

// The views hear of the sync after the flag is set and before the bus; a friend's farm
// adds its own event after the sync's. Without the views the bus still hears of it.
TEST(SystemMessageHandlersTest, SceneSyncReachesTheViewsBetweenTheFlagAndTheBus) {
    struct Case {
        const char* name;
        bool installed;
        bool friendsFarm;
        std::vector<std::string> hooks;
        std::vector<TolvanEvent> events;
    };
    // In the last case friendsFarm is true but no views are installed to be asked, so the friend's
    // farm event does not come, while the sync event still does.
    const std::vector<Case> cases = {
        {"own scene", true, false, {"views synced; flag set; 0 posts"}, {TolvanEvent::SceneSynced}},
        {"friend's farm",
         true,
         true,
         {"views synced; flag set; 0 posts"},
         {TolvanEvent::SceneSynced, TolvanEvent::VisitFriendFarm}},
        {"no views installed", false, true, {}, {TolvanEvent::SceneSynced}},
    };
    SystemMessageHandlersFixture fixture;
    NotedSceneViews views(fixture.seen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null stands for no views being installed. The port is bound to the loop's scope, so the
        // next case starts from what was there before.
        testing::ScopedPort<ISceneViews> installed(c.installed ? &views : nullptr);
        views.friendsFarm = c.friendsFarm;
        // A second sync without this would be refused as a repeat, and the cases after the first
        // would record nothing.
        Game::IsSceneSyncCompleted().Unset();
        fixture.seen = {};
        testing::LogCapture log;
        fixture.Receive(protocol::SceneSyncCompletedResponseModule());
        EXPECT_EQ(fixture.seen.hooks, c.hooks);
        EXPECT_EQ(fixture.seen.Events(), c.events);
        // Compares two truth values, so the error line must be there without the views and must be
        // absent with them.
        EXPECT_EQ(log.Contains(engine::LogType::Error, "SystemMessageHandlers: no ISceneViews is installed"),
                  !c.installed);
    }
}

// Without the session's analytics the login still counts and the survey link takes the
// unknown country.
TEST(SystemMessageHandlersTest, LoginAndSurveyGoOnWithoutTheSessionAnalytics) {
    SystemMessageHandlersFixture fixture;
    const auto playerId = Game::Account().MyPlayerId;
    const std::string surveyUrl = Game::SurveyURL();
    // Takes the analytics away for the rest of the test. The login answer then has nowhere to
    // leave its country.
    testing::ScopedPort<ISessionTracking> emptied(nullptr);
    testing::LogCapture log;
    protocol::LoginResponseModule login;
    login.state = protocol::LoginState::Success;
    login.entityId = 32;
    login.geoCountry = "AT";
    fixture.Receive(login);
    EXPECT_EQ(Game::Account().MyPlayerId, 32);
    EXPECT_THAT(fixture.seen.hooks, ElementsAre("OnLoginSuccess"));
    protocol::SurveyResponseModule survey;
    survey.url = "https://survey.example/?p={uid}&c={cc}";
    fixture.Receive(survey);
    // The id comes from the account and is filled in, but the country AT was lost with the missing
    // analytics, so the link falls back to ZZ.
    EXPECT_EQ(Game::SurveyURL(), "https://survey.example/?p=32&c=ZZ");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SystemMessageHandlers: no ISessionTracking is installed"));
    // Puts back the player id and the survey link that this test changed.
    Game::Account().MyPlayerId = playerId;
    Game::SurveyURL() = surveyUrl;
}

TEST(SystemMessageHandlersTest, ConsoleReplyLevels) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // One message object is reused, which works because Receive encodes it anew each time.
    protocol::ConsoleReplyModule reply;
    reply.text = "plain info";
    reply.level = protocol::ConsoleReplyModule::LogLevel::INFO;
    fixture.Receive(reply);
    reply.text = "a warning";
    reply.level = protocol::ConsoleReplyModule::LogLevel::WARN;
    fixture.Receive(reply);
    reply.text = "an error";
    reply.level = protocol::ConsoleReplyModule::LogLevel::ERROR;
    fixture.Receive(reply);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "plain info"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a warning"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "an error"));
    // None of the three texts carries the marker that turns a reply into an announcement, so they
    // end in the log.
    EXPECT_THAT(fixture.seen.Events(), IsEmpty());
}

TEST(SystemMessageHandlersTest, SurveyLinkTakesTheCountryOfTheLoginAnswer) {
    SystemMessageHandlersFixture fixture;
    protocol::SurveyResponseModule plain;
    // A link without marks comes through unchanged.
    plain.url = "https://survey.example/form";
    fixture.Receive(plain);
    EXPECT_EQ(Game::SurveyURL(), "https://survey.example/form");
    protocol::LoginResponseModule login;
    login.state = protocol::LoginState::Success;
    login.entityId = 31;
    login.geoCountry = "AT";
    // The login has to come before the second survey message: the marks are filled from what is
    // known when the link arrives. The same id and country would not reach a link that was stored
    // earlier.
    fixture.Receive(login);
    protocol::SurveyResponseModule filled;
    filled.url = "https://survey.example/?p={uid}&c={cc}";
    fixture.Receive(filled);
    EXPECT_EQ(Game::SurveyURL(), "https://survey.example/?p=31&c=AT");
}

TEST(SystemMessageHandlersTest, AssetStageOutsideTheKnownOnesLeavesTheRequiredStage) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // A known stage is set first, so that keeping it can be told from falling back to some
    // default.
    AssetManager::Instance().SetRequiredStage(AssetStage::Tutorial);
    protocol::AssetStageModule stage;
    stage.stage = static_cast<protocol::AssetStageModule::AssetStage>(7);
    // Called directly, so that the undefined value 7 arrives at the conversion as it is.
    fixture.handlers->HandleAssetStageModuleModule(stage);
    EXPECT_EQ(AssetManager::Instance().RequiredStage(), AssetStage::Tutorial);
    EXPECT_TRUE(log.AnyContains("No conversion implemented for: 7"));
}

TEST(SystemMessageHandlersTest, FirstMeetingDuringALoadWaitsForTheLoadingScreenWithTheDataOfArrival) {
    SystemMessageHandlersFixture fixture;
    Game::IsSceneLoaded().Unset();
    Game::IsLoadingScreenDestroyed().Unset();
    protocol::FirstTimeMeetResponseModule meet;
    meet.otherPlayerId = 88;
    // The handler object is a temporary and is gone after this line, while the announcement is
    // still waiting. What waits must therefore own its data and not lean on the handler.
    SocialMessageHandlers().HandleFirstTimeMeetModule(meet);
    EXPECT_FALSE(fixture.seen.Posted(TolvanEvent::NewPlayerMet));
    // Setting the flag lets the waiting announcement go at once; the next line already reads it,
    // with the id from the message.
    Game::IsLoadingScreenDestroyed().Set();
    const auto* data = fixture.seen.PayloadOf(TolvanEvent::NewPlayerMet);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->As<NewPlayerMetAnnouncementData>()->OtherPlayerId, 88);
}

// Nobody is on the friend list here, so player 123 is a stranger. The invite ends as one error
// line, without a popup or an event.
TEST(SystemMessageHandlersTest, SharedZoneInviteFromAStrangerOpensNothing) {
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    protocol::AZFriendInviteResponseModule invite;
    invite.playerId = 123;
    invite.sceneGroupDescId = 210030;
    fixture.Receive(invite);
    EXPECT_THAT(fixture.seen.hooks, IsEmpty());
    EXPECT_THAT(fixture.seen.Events(), IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Player with id '123' invited you to the adventure zone, but this player is not on your "
                             "friendlist"));
}

TEST(SystemMessageHandlersTest, CannotJoinForAStrangerMarksNoFriendAndAnnouncesNothing) {
    SystemMessageHandlersFixture fixture;
    // A friend who is not the one refused has to be there, to show that the mark does not land on
    // somebody else.
    GiveFriend(5, "Ana");
    fixture.seen.posts.clear();
    protocol::CannotJoinFarmResponseModule refused;
    refused.targetPlayerId = 6;
    fixture.Receive(refused);
    EXPECT_FALSE(Game::Friendlist().GetFriendById(5)->FarmJoinBlocked);
    EXPECT_FALSE(fixture.seen.Posted(TolvanEvent::SimpleAnnouncement));
}

// ---- Lists that repeat one id ----

// Each list the server sends as 255 entries of id 7: one entry is kept (the first, as it
// always was, or the last where the newest amount counts: the storage and the stored buffs),
// and the 254 repeats cost one error line rather than one each.
struct RepeatedIdRow {
    std::string name;
    std::function<std::unique_ptr<IModule>()> make;
    // The name the error line starts with. The test filters the log by it.
    std::string owner;
    // The word for one entry in the error line, which stands before the repeated id.
    std::string what;
    std::function<void()> checkKept;
    // Which entry survives, as worded in the error line; "first" unless a row says otherwise.
    std::string kept;
};

// `add` puts entry i (0 … 254) into the module's list.
template <class T, class F>
RepeatedIdRow Repeats(std::string owner, std::string what, F add, std::function<void()> checkKept,
                      std::string kept = "first") {
    return RepeatedIdRow{T::kInfo.name,
                         [add] {
                             auto module = std::make_unique<T>();
                             // Entries share the id but differ in a value made from i, so that the
                             // surviving one can be recognised.
                             for (int32_t i = 0; i < 255; ++i) add(*module, i);
                             return std::unique_ptr<IModule>(std::move(module));
                         },
                         std::move(owner), std::move(what), std::move(checkKept), std::move(kept)};
}

constexpr int32_t kId = 7;

TEST(SystemMessageHandlersTest, ListRepeatingOneIdKeepsOneEntryAndLogsOneLineWithTheCount) {
    using namespace protocol;
    // Amounts are i + 1, so a kept first entry reads 1 and a kept last one 255. Lists without an
    // amount use another mark: the slot shops put i into their offers, and the limited shops give
    // an offer to entry 0 alone, so one offer means that the first was kept.
    const std::vector<RepeatedIdRow> rows = {
        Repeats<CurrencyListResponseModule>(
            "Wallet", "currency", [](auto& m, int32_t i) { m.currencies.emplace_back(kId, i + 1); },
            [] { EXPECT_EQ(Game::Wallet().GetAmount(kId), 1); }),
        Repeats<StorageResponseModule>(
            "StorageResponseModule", "desc", [](auto& m, int32_t i) { m.items.emplace_back(kId, i + 1); },
            [] { EXPECT_EQ(Game::Items().GetItemAmount(kId), 255); }, "last"),
        Repeats<BuildingStashResponseModule>(
            "BuildingStashResponseModule", "desc", [](auto& m, int32_t i) { m.stash.emplace_back(kId, i + 1); },
            [] { EXPECT_EQ(Game::BuildingStash().GetAmount(kId), 1); }),
        Repeats<UnlockInventoryResponseModule>(
            "UnlockInventory", "unlock", [](auto& m, int32_t i) { m.entries.emplace_back(kId, i + 1); },
            [] { EXPECT_TRUE(Game::UnlockInventory().Has(kId)); }),
        Repeats<FarmBuffResponseModule>(
            "FarmBuffs", "stored buff", [](auto& m, int32_t i) { m.storedBuffs.emplace_back(kId, i + 1); },
            [] { EXPECT_EQ(Game::FarmBuffs().StoredBuffs.at(kId), 255); }, "last"),
        Repeats<ServerAvailableProductsResponseModule>(
            "ShopProducts", "product", [](auto& m, int32_t) { m.products.emplace_back(kId); },
            [] {
                // Collects the ids of all held products, so a repeat that slipped in shows up as a
                // second element.
                const auto& held = Game::ShopProducts().products;
                std::vector<int32_t> descIds;
                for (const Product& product : held) descIds.push_back(product.DescId);
                EXPECT_THAT(descIds, ElementsAre(kId));
            }),
        Repeats<SlotShopListResponseModule>(
            "SlotShops", "shop", [](auto& m, int32_t i) { m.shops.emplace_back(kId, std::vector<int32_t>{i}); },
            [] { EXPECT_THAT(Game::SlotShops().shops.at(kId), ElementsAre(0)); }),
        Repeats<LimitedShopListResponseModule>(
            "LimitedShops", "shop",
            [](auto& m, int32_t i) { m.shops.emplace_back(kId, std::vector<LimitedShopOfferModule>(i == 0 ? 1 : 0)); },
            [] { EXPECT_EQ(Game::LimitedShops().shopData.at(kId).offers.size(), 1u); }),
        Repeats<EventListResponseModule>(
            "Events", "event",
            [](auto& m, int32_t i) {
                EventListEntryResponseModule entry;
                entry.uniqueId = kId;
                // The end times run from 1000 to 1254, so finding 1000 identifies the first entry.
                entry.endTime = 1000 + i;
                m.events.push_back(entry);
            },
            [] {
                ASSERT_NE(Game::Events().Find(kId), nullptr);
                EXPECT_EQ(Game::Events().Find(kId)->EndTime, 1000);
            }),
        Repeats<AchievementListResponseModule>(
            "Achievements", "counter",
            [](auto& m, int32_t i) {
                AchievementModule counter;
                counter.descId = kId;
                counter.counter = i + 1;
                m.counters.push_back(counter);
            },
            [] { EXPECT_EQ(Game::Achievements().GetCounter(kId), 1); }),
        Repeats<MapQuestEntryListResponse>(
            "MapQuests", "slot",
            [](auto& m, int32_t i) {
                MapQuestEntryModule entry;
                entry.slotDescId = kId;
                // The progress list holds i itself, so {0} belongs to the first entry.
                entry.conditionProgress = {i};
                m.entries.push_back(entry);
            },
            [] { EXPECT_THAT(Game::MapQuests().QuestsBySlot.at(kId).conditionProgress, ElementsAre(0)); }),
        Repeats<DescProgressionListResponseModule>(
            "DescProgression", "desc", [](auto& m, int32_t i) { m.descs.emplace_back(kId, i + 1); },
            [] { EXPECT_EQ(Game::DescProgression().GetValue(kId), 1); }),
        Repeats<OrderboardListResponseModule>(
            "Orderboards", "board",
            [](auto& m, int32_t i) {
                OrderboardModule board;
                board.descId = kId;
                board.progressCount = i + 1;
                m.orderboards.push_back(board);
            },
            [] { EXPECT_EQ(Game::Orderboards().Boards.at(kId).progressCount, 1); }),
        Repeats<FriendExpListResponseModule>(
            "FriendRelationCollection", "player",
            [](auto& m, int32_t i) {
                FriendExpModule entry;
                entry.playerId = kId;
                entry.exp = i + 1;
                m.friendExpEntries.push_back(entry);
            },
            [] { EXPECT_EQ(Game::FriendRelations().GetFriendExp(kId), 1); }),
    };
    testing::LogCapture log;
    SystemMessageHandlersFixture fixture;
    // One fixture serves all rows, which works because they fill different parts of the game.
    for (const RepeatedIdRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that the one line expected below can come from this row's list
        // alone.
        log.Clear();
        fixture.Receive(*row.make());
        row.checkKept();
        // Only the list's own lines: a record the rows look up (the friendship curve) may
        // first load the design data, which this fixture does not have.
        std::vector<std::string> own;
        for (const std::string& line : log.Messages(engine::LogType::Error))
            if (line.starts_with(row.owner + ":")) own.push_back(line);
        // 255 entries with one kept leaves 254 repeats. The line names the first repeated id,
        // which is kId, and says which entry was kept.
        EXPECT_THAT(own, ElementsAre(row.owner + ": 254 duplicate entries in one list (first: " + row.what + " 7); " +
                                     "keeping the " + row.kept + " of each"));
        EXPECT_THAT(log.Messages(engine::LogType::Warning), IsEmpty());
    }
}

}  // namespace
}  // namespace tolvan
