// A run of a timed event: what its start and end reload and show, how its offers and event
// experience follow the server, and the reward lists its windows receive.

#include "economy/RunningEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/records/CustomizationDesc.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/IEventWindows.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EventDesc.h"
#include "economy/records/ProductDesc.h"
#include "protocol/LoadSceneRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/ScopedPort.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

class FakeEventWindows : public IEventWindows {
public:
    EventSceneKind CurrentScene() const override { return scene; }
    void OpenStartedPopup(const EventStartedPopupContent& content) override { opened.push_back(content); }
    void QueueStartedPopup(const EventStartedPopupContent& content) override { queued.push_back(content); }
    void QueueEndedPopup(const EventEndedPopupContent& content) override {
        shown.push_back("ended");
        ended.push_back(content);
    }
    void QueueCompensationPopup(const protocol::EventEndedResponseModule& notice) override {
        shown.push_back("compensation " + std::to_string(notice.coinsEarned));
    }
    void OpenClaimWindow(const std::shared_ptr<RunningEvent>&, const std::vector<EventPassItemReward>& rewards,
                         bool isPremium, bool premiumJustBought, int32_t level) override {
        claims.push_back({rewards, isPremium, premiumJustBought, level});
    }
    void QueuePrivateOffer(const protocol::PrivateOfferModule&, std::function<void()>) override {}

    struct Claim {
        std::vector<EventPassItemReward> rewards;
        bool isPremium;
        bool premiumJustBought;
        int32_t level;
    };
    EventSceneKind scene = EventSceneKind::Own;
    std::vector<EventStartedPopupContent> opened;
    std::vector<EventStartedPopupContent> queued;
    std::vector<EventEndedPopupContent> ended;
    std::vector<std::string> shown;
    std::vector<Claim> claims;
};

// What the bus carried, by event number.
struct Posts {
    void Begin() { seen.push_back(TolvanEvent::OnBeginEvent); }
    void End() { seen.push_back(TolvanEvent::OnEndEvent); }
    void Reload() { seen.push_back(TolvanEvent::LoadingFarmForEvent); }
    void Offers() { seen.push_back(TolvanEvent::OnEventOffersUpdate); }
    std::vector<TolvanEvent> seen;
};

class RunningEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        // Five level rows of 100 each after a free row 0; level 1 at 0, level 4 at 300.
        auto desc = std::make_shared<EventDesc>();
        desc->id = 900;
        desc->locaName = "event.harvest.name";
        desc->eventExperienceDescId = 90004;
        desc->maxLevel = 5;
        desc->eventOfferEarlyEndMinutes = 30;
        desc->eventStartedPopupImage = std::make_shared<engine::Sprite>();
        for (int row = 0; row < 6; ++row) {
            EventExperienceLevel level;
            level.relativeExperience = row == 0 ? 0 : 100;
            level.rewardsFree = {DescAmount(Item, row + 1)};
            level.rewardsPass = {DescAmount(row == 2 ? Hat : Coins, 10 * row)};
            desc->levels.push_back(level);
        }
        Register(desc);
        auto item = std::make_shared<ItemDesc>();
        item->id = Item;
        Register(item);
        auto coins = std::make_shared<CurrencyDesc>();
        coins->id = Coins;
        Register(coins);
        auto hat = std::make_shared<CustomizationDesc>();
        hat->id = Hat;
        Register(hat);
        auto eventless = std::make_shared<EventDesc>();
        eventless->id = 901;
        Register(eventless);
        ModuleSender::Install(&sender);
        for (auto [event, method] : Listened()) Game::EventBus().Subscribe(event, EventHandler(&posts, method));
    }
    void TearDown() override {
        for (auto [event, method] : Listened()) Game::EventBus().Unsubscribe(event, EventHandler(&posts, method));
        ModuleSender::Uninstall(&sender);
        testing::TestIsolation::ResetProcessState();
    }
    static std::vector<std::pair<TolvanEvent, void (Posts::*)()>> Listened() {
        return {{TolvanEvent::OnBeginEvent, &Posts::Begin},
                {TolvanEvent::OnEndEvent, &Posts::End},
                {TolvanEvent::LoadingFarmForEvent, &Posts::Reload},
                {TolvanEvent::OnEventOffersUpdate, &Posts::Offers}};
    }
    static void Register(std::shared_ptr<ObjDesc> desc) { FrontEnd::Instance()->DesignDB().Register(desc); }
    static protocol::EventListEntryResponseModule Entry(int32_t uniqueId, int32_t experience = 0,
                                                        std::vector<int32_t> offers = {}) {
        protocol::EventListEntryResponseModule entry;
        entry.uniqueId = uniqueId;
        entry.descId = 900;
        entry.endTime = 10'000'000;
        entry.experienceModule = protocol::ExperienceModule(90004, experience);
        entry.availableOffers = std::move(offers);
        return entry;
    }
    void List(std::vector<protocol::EventListEntryResponseModule> entries) {
        protocol::EventListResponseModule list;
        list.events = std::move(entries);
        events.UpdateList(list);
    }
    static protocol::EventEndedResponseModule Ended(int32_t uniqueId, int32_t trophy, int32_t coins) {
        protocol::EventEndedResponseModule ended;
        ended.uniqueId = uniqueId;
        ended.descId = 900;
        ended.trophyDescId = trophy;
        ended.coinsEarned = coins;
        return ended;
    }
    void Sync() { Game::EventBus().Post<TolvanEvent::SceneSynced>(engine::Handle<SceneView>()); }
    std::size_t Reloads() const { return sender.Sent<protocol::LoadSceneRequestModule>().size(); }

    static constexpr int32_t Item = 20001;
    static constexpr int32_t Coins = 50001;
    static constexpr int32_t Hat = 60001;
    FakeEventWindows windows;
    testing::ScopedPort<IEventWindows> port{&windows};
    testing::RecordingModuleSender sender;
    Posts posts;
    Events events;
};

// A start that comes before the list waits for it: the list creates the event, then begins
// it on the own farm (reload home), and the started popup opens only at the next sync.
TEST_F(RunningEventTest, AStartBeforeTheListBeginsTheListedEventAndShowsItsPopupAfterTheSync) {
    events.SetEventStarted(protocol::EventStartedResponseModule(5));
    EXPECT_TRUE(posts.seen.empty());
    List({Entry(5)});
    EXPECT_THAT(posts.seen, ElementsAre(TolvanEvent::OnEventOffersUpdate, TolvanEvent::OnBeginEvent,
                                        TolvanEvent::LoadingFarmForEvent));
    ASSERT_EQ(Reloads(), 1u);
    EXPECT_EQ(sender.Sent<protocol::LoadSceneRequestModule>()[0]->sceneGroupId, 210001);
    EXPECT_TRUE(sender.Sent<protocol::LoadSceneRequestModule>()[0]->shouldLeaveGame);
    EXPECT_TRUE(windows.opened.empty()) << "the popup waits for the reloaded farm";
    Sync();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_FALSE(windows.opened[0].isAboutToEnd);
    Sync();
    EXPECT_EQ(windows.opened.size(), 1u) << "once";
    EXPECT_TRUE(events.awaitingEventStarted.empty());
}

// The start reloads only from the own scene; the end also brings the player home from any
// scene that is not a farm, but never from another player's farm or from no scene.
TEST_F(RunningEventTest, StartAndEndReloadTheOwnFarmOnlyFromTheScenesTheyShould) {
    struct Case {
        EventSceneKind scene;
        std::size_t startReloads;
        std::size_t endReloads;
    };
    for (const Case& c : {Case{EventSceneKind::Own, 1, 1}, Case{EventSceneKind::Elsewhere, 0, 1},
                          Case{EventSceneKind::OthersFarm, 0, 0}, Case{EventSceneKind::None, 0, 0}}) {
        testing::RecordingModuleSender local;
        ModuleSender::Install(&local);
        Events fresh;
        windows.scene = c.scene;
        protocol::EventListResponseModule list;
        list.events = {Entry(7)};
        fresh.UpdateList(list);
        fresh.SetEventStarted(protocol::EventStartedResponseModule(7));
        EXPECT_EQ(local.Sent<protocol::LoadSceneRequestModule>().size(), c.startReloads) << static_cast<int>(c.scene);
        fresh.SetEventEnded(Ended(7, -1, 0));
        EXPECT_EQ(local.Sent<protocol::LoadSceneRequestModule>().size(), c.startReloads + c.endReloads)
            << static_cast<int>(c.scene);
        ModuleSender::Install(&sender);
    }
}

// A list that leaves an event out drops it quietly; an ended one stays until then and shows
// its ended popup before the compensation popup at the next sync.
TEST_F(RunningEventTest, EndedEventsShowTheirPopupsAfterTheSyncAndLeaveWithTheNextList) {
    List({Entry(1), Entry(2, 300)});
    posts.seen.clear();
    List({Entry(2, 300)});
    EXPECT_EQ(events.Find(1), nullptr);
    EXPECT_TRUE(posts.seen.empty()) << "no end handling for an event the list left out";

    events.SetEventEnded(Ended(2, Item, 350));
    EXPECT_THAT(posts.seen, ElementsAre(TolvanEvent::OnEndEvent, TolvanEvent::LoadingFarmForEvent));
    ASSERT_NE(events.Find(2), nullptr) << "listed until the next list";
    EXPECT_FALSE(events.HasAnyOfferAvailable());
    Sync();
    EXPECT_THAT(windows.shown, ElementsAre("ended", "compensation 350"));
    EXPECT_EQ(windows.ended[0].progressBarText, "3/4") << "tier 3 of the highest tier 4";
    EXPECT_FLOAT_EQ(windows.ended[0].sliderValue, 3.0f);
    List({});
    EXPECT_TRUE(events.RunningEvents.empty());

    // An end the list never named still shows its popups; the list stays as it was.
    windows.shown.clear();
    events.SetEventEnded(Ended(9, -1, 20));
    EXPECT_TRUE(events.RunningEvents.empty());
    Sync();
    EXPECT_THAT(windows.shown, ElementsAre("compensation 20")) << "no trophy, no ended popup";
}

// Offers are compared by content: a swap that keeps the count is taken and announced, an
// unchanged list is not.
TEST_F(RunningEventTest, OfferChangesAreDetectedByContent) {
    List({Entry(3, 0, {11, 12})});
    posts.seen.clear();
    struct Case {
        std::vector<int32_t> offers;
        bool announced;
    };
    for (const Case& c : {Case{{11, 12}, false}, Case{{13, 14}, true}, Case{{13}, true}, Case{{13}, false}}) {
        posts.seen.clear();
        List({Entry(3, 0, c.offers)});
        EXPECT_EQ(events.Find(3)->AvailableOffers, c.offers);
        EXPECT_EQ(posts.seen.size(), c.announced ? 1u : 0u) << c.offers.size();
    }
}

// Rising three levels at once opens one claim window with the rows passed, free before pass
// in level order; a falling total opens none.
TEST_F(RunningEventTest, ALevelUpOpensOneClaimWindowWithThePassedRows) {
    List({Entry(4, 0)});
    ASSERT_NE(events.Find(4)->Experience, nullptr);
    EXPECT_TRUE(windows.claims.empty()) << "the starting total opens nothing";
    List({Entry(4, 300)});
    ASSERT_EQ(windows.claims.size(), 1u);
    const auto& claim = windows.claims[0];
    EXPECT_EQ(claim.level, 4);
    EXPECT_FALSE(claim.premiumJustBought);
    std::vector<int32_t> amounts;
    for (const EventPassItemReward& reward : claim.rewards) amounts.push_back(reward.Reward.amount);
    EXPECT_THAT(amounts, ElementsAre(2, 3, 4)) << "rows 1 to 3, free only without the pass";

    List({Entry(4, 150)});
    EXPECT_EQ(events.Find(4)->Level(), 2);
    EXPECT_EQ(windows.claims.size(), 1u);

    // A message that sets the pass and passes a level claims that level with the pass flag as
    // it was; from then on every passed row brings its pass reward too.
    auto premium = Entry(4, 250);
    premium.isPremium = true;
    List({premium});
    ASSERT_EQ(windows.claims.size(), 2u);
    EXPECT_EQ(windows.claims[1].rewards.size(), 1u) << "row 2, free only";
    premium.experienceModule = protocol::ExperienceModule(90004, 350);
    List({premium});
    ASSERT_EQ(windows.claims.size(), 3u);
    ASSERT_EQ(windows.claims[2].rewards.size(), 2u) << "row 3, free and pass";
    EXPECT_TRUE(windows.claims[2].rewards[1].IsPremium);
}

TEST_F(RunningEventTest, RewardListsOrderAndDropWhatTheirWindowsCannotShow) {
    tolvan::testing::LogCapture log;
    List({Entry(6, 300)});
    RunningEvent& event = *events.Find(6);
    EXPECT_FALSE(event.GetRewardList(0, 3, false, false).has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Must include at least 1 type of reward"));

    // The pass rewards of every row below the current level, row 0 included.
    event.ShowPremiumBoughtRewards();
    ASSERT_EQ(windows.claims.size(), 1u);
    EXPECT_TRUE(windows.claims[0].premiumJustBought);
    EXPECT_EQ(windows.claims[0].rewards.size(), 4u);

    const std::vector<EventPassItemReward> mixed = {{DescAmount(Item, 1), false},
                                                    {DescAmount(Coins, 2), true},
                                                    {DescAmount(77777, 1), false},
                                                    {DescAmount(Hat, 1), true},
                                                    {DescAmount(Coins, 3), false}};
    std::vector<int32_t> order;
    for (const auto& reward : RunningEvent::SortRewards(mixed)) order.push_back(reward.Reward.descId * 10 + reward.Reward.amount);
    EXPECT_THAT(order, ElementsAre(Hat * 10 + 1, Coins * 10 + 2, Coins * 10 + 3, Item * 10 + 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "desc for descId '77777' is NULL"));
}

// A real-money event product stops selling the event's early-end minutes before the event; a
// game-currency one with it; one no event offers has no end (logged).
TEST_F(RunningEventTest, EventOffersEndWithTheirEventOrEarlierForRealMoney) {
    tolvan::testing::LogCapture log;
    List({Entry(8, 0, {31, 32})});
    ProductDesc coinsProduct;
    coinsProduct.id = 31;
    ProductDesc storeProduct;
    storeProduct.id = 32;
    storeProduct.externalProductId = "store.bundle";
    ProductDesc unknown;
    unknown.id = 33;
    EXPECT_EQ(events.GetEventOfferEndTime(coinsProduct), 10'000'000);
    EXPECT_EQ(events.GetEventOfferEndTime(storeProduct), 10'000'000 - 30 * 60'000);
    EXPECT_EQ(events.GetEventOfferEndTime(unknown), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No product was found in the runningEvents for product descId: 33"));
}

TEST_F(RunningEventTest, AnEventWithoutEventExperienceHasNoPass) {
    auto entry = Entry(10);
    entry.descId = 901;
    List({entry, Entry(11)});
    EXPECT_EQ(events.Find(10)->Experience, nullptr);
    ASSERT_NE(events.GetFirstRunningEventWithEventPass(), nullptr);
    EXPECT_EQ(events.GetFirstRunningEventWithEventPass()->UniqueId, 11);
}

}  // namespace
}  // namespace tolvan
