// The orderboards' progress chests and held-back chest screens, the trader's wait popup of a
// closed shipment stand with its skip, which quests count as active on the boards, and the
// board's figure in the world: its leave after a delivery, the new figure a complete cooldown
// later and the chest screen it brings.

#include "orders/Orderboards.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/RewardChestData.h"
#include "economy/records/ChestDesc.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "net/time/ServerTime.h"
#include "orders/IOrderboardWindow.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/TraderWaitPopup.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardSkipResetTimeRequestModule.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPopup.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {
namespace {

using testing::Gems;

constexpr int32_t kBoard = 420101;
constexpr int32_t kStand = 420102;
constexpr int32_t kOrder = 460201;
constexpr int32_t kShipment = 460202;
constexpr int32_t kChest = 60951;
constexpr int32_t kOtherChest = 60952;
// In seconds, and short enough for the figure tests to run through it in frames.
constexpr int32_t kCompleteCooldown = 5;

// A quest without conditions; its id and type are what the tests here go by.
std::shared_ptr<QuestDesc> Quest(int32_t id, QuestTypes type) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->questType = type;
    return quest;
}

// Builds one board. The reset time is in milliseconds on the server clock, and the default of -1
// means that the trader has not left.
protocol::OrderboardModule Module(int32_t board, std::vector<protocol::OrderboardSlotEntryModule> slots,
                                  int64_t resetTimestamp = -1) {
    protocol::OrderboardModule module;
    module.descId = board;
    module.orders = std::move(slots);
    module.progressRewardIndex = -1;
    module.resetTimestamp = resetTimestamp;
    return module;
}

// The default puts the end of the cooldown one second into the past, so the slot is ready. A
// positive value such as 30'000 keeps it waiting for 30 seconds.
protocol::OrderboardSlotEntryModule Slot(int32_t quest, bool finished, int64_t cooldownFromNow = -1000) {
    return protocol::OrderboardSlotEntryModule(ServerTime::GetCurrentServerTime() + cooldownFromNow, quest, false,
                                               finished);
}

// Sets up an order board and a shipment stand for the suite and catches the chest screens before
// they are queued, so the tests can check which chests show and when. Messages go into the model
// that Game holds, as they would from the server.
class OrderboardRewardsTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto board = std::make_shared<OrderboardDesc>();
        board->id = kBoard;
        board->completeCooldown = kCompleteCooldown;
        db.Register(board);
        auto stand = std::make_shared<OrderboardDesc>();
        stand->id = kStand;
        stand->uiType = OrderboardUITypes::Shipment;
        // The two cooldowns differ so that a test can tell which one was used: 600 s after leaving
        // with a shipment unfinished, not the 300 s for a completed stand.
        stand->resetCooldown = 600;
        stand->completeCooldown = 300;
        db.Register(stand);
        db.Register(Quest(kOrder, QuestTypes::Order));
        db.Register(Quest(kShipment, QuestTypes::Shipment));
        auto chest = std::make_shared<ChestDesc>();
        chest->id = kChest;
        // Has to match a state name in the figure's animator further down, where the arrival with
        // this chest is played.
        chest->SpecialAnimationName = "ArrivalWithChest";
        db.Register(chest);
        auto table = std::make_shared<SkipTimersDesc>();
        table->id = 140001;
        // The lists run in parallel: up to 60 s cost 2, and above that up to 3600 s cost 7.
        table->maxTime = {60, 3600};
        table->skipCost = {2, 7};
        db.Register(table);
    }
    void SetUp() override {
        PopupTest::SetUp();
        // The hook is shared by the whole program, so the former one is kept. The replacement
        // writes into this fixture and has to be gone before the fixture is destroyed.
        savedScreen = RewardChestData::EnqueueScreen();
        RewardChestData::EnqueueScreen() = [this](const RewardChestData& chest) { shown.push_back(chest.ChestDescId); };
    }
    // The hooks are static and may refer to locals of the finished test, so they are cleared
    // before the model is replaced and the base class tears down.
    void TearDown() override {
        RewardChestData::EnqueueScreen() = savedScreen;
        Orderboards::ShowTraderWaitPopup = nullptr;
        Orderboards::OpenPremiumShop = nullptr;
        Game::Orderboards() = Orderboards();
        PopupTest::TearDown();
    }
    static void Boards(std::vector<protocol::OrderboardModule> boards) {
        protocol::OrderboardListResponseModule list;
        list.orderboards = std::move(boards);
        Game::Orderboards().UpdateData(list);
    }
    // Acts as the server's answer that a chest was won. Its screen shows at once unless the chest
    // is reserved.
    static void ChestResponse(int32_t chest) {
        protocol::RewardChestResponseModule response;
        response.descId = chest;
        Game::Orderboards().HandleRewardChestResponse(response);
    }

    // Chest ids in the order in which their screens came up.
    std::vector<int32_t> shown;
    std::function<void(const RewardChestData&)> savedScreen;
};

TEST_F(OrderboardRewardsTest, AProgressChestIsClaimedOnceByTheFirstListener) {
    std::vector<int32_t> claimed;
    // Claims twice within one event: the first claim takes the chest out of the model, so the
    // second finds nothing and gets -1.
    EventSubscription listener = testing::TestIsolation::Subscribe(
        TolvanEvent::OrderboardProgressRewardReceived, EventHandler([&](const EventPayload& data) {
            const int32_t board = *data.As<int32_t>();
            claimed.push_back(Game::Orderboards().ClaimProgressReward(board));
            claimed.push_back(Game::Orderboards().ClaimProgressReward(board));
        }));
    // The event is raised during this call, so both claims are already recorded when it returns.
    Game::Orderboards().ProgressRewardReceived(protocol::OrderboardProgressRewardResponseModule(kBoard, kChest));
    EXPECT_EQ(claimed, (std::vector<int32_t>{kChest, -1}));
    // Ends the subscription, so the next reward meets no listener.
    listener.Reset();
    // Nobody takes this one: the model's own claim leaves nothing behind.
    Game::Orderboards().ProgressRewardReceived(protocol::OrderboardProgressRewardResponseModule(kBoard, kOtherChest));
    EXPECT_EQ(Game::Orderboards().ClaimProgressReward(kBoard), -1);
}

TEST_F(OrderboardRewardsTest, AReservedChestScreenWaitsForItsRelease) {
    Orderboards& boards = Game::Orderboards();
    // Reserving comes before the response; a response for an unreserved chest shows at once, as
    // the other chest does.
    boards.RegisterRewardChestResponseHandler(kChest);
    ChestResponse(kChest);
    ChestResponse(kOtherChest);
    EXPECT_EQ(shown, std::vector<int32_t>{kOtherChest}) << "only the reserved chest waits";
    boards.ExecuteRewardChestResponseHandler(kChest);
    // The first release used up both the reservation and the held screen, so repeating it must not
    // show the chest again.
    boards.ExecuteRewardChestResponseHandler(kChest);
    EXPECT_EQ(shown, (std::vector<int32_t>{kOtherChest, kChest})) << "released once";

    // A reservation released before its response arrived leaves the response free.
    boards.RegisterRewardChestResponseHandler(kChest);
    // Nothing is held yet, so this shows nothing and just ends the reservation. The response that
    // follows therefore shows at once, as the third screen.
    boards.ExecuteRewardChestResponseHandler(kChest);
    ChestResponse(kChest);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(OrderboardRewardsTest, NoHeldChestScreenIsLostToASecondReservationOrASceneChange) {
    Orderboards& boards = Game::Orderboards();
    boards.RegisterRewardChestResponseHandler(kChest);
    ChestResponse(kChest);
    // A chest has room for one held screen. Reserving it again shows the held one first and then
    // waits for the next response.
    boards.RegisterRewardChestResponseHandler(kChest);
    EXPECT_EQ(shown, std::vector<int32_t>{kChest}) << "the screen held by the first reservation shows";
    ChestResponse(kChest);
    EXPECT_EQ(shown.size(), 1u) << "the second reservation holds the next response";
    // At the release there are two reservations: one with a held screen, which shows, and one
    // still without a response, which is simply dropped. The later response for the dropped one
    // then shows directly.
    boards.RegisterRewardChestResponseHandler(kOtherChest);
    boards.ReleaseRewardChestResponseHandlers();
    EXPECT_EQ(shown, (std::vector<int32_t>{kChest, kChest}));
    ChestResponse(kOtherChest);
    EXPECT_EQ(shown.size(), 3u) << "after the scene change nothing is held any more";
}

TEST_F(OrderboardRewardsTest, AQuestIsActiveWhileItsSlotIsOpenAndOutOfCooldown) {
    // Used as the reset time in the last case: a trader who leaves right now is back after 600 s,
    // so the stand is closed and its shipment inactive although the slot itself is open and out of
    // cooldown.
    const int64_t now = ServerTime::GetCurrentServerTime();
    struct Case {
        const char* name;
        std::vector<protocol::OrderboardModule> boards;
        int32_t quest;
        bool active;
    };
    const std::vector<Case> cases = {
        {"open order", {Module(kBoard, {Slot(kOrder, false)})}, kOrder, true},
        {"finished order", {Module(kBoard, {Slot(kOrder, true)})}, kOrder, false},
        {"order in its cooldown", {Module(kBoard, {Slot(kOrder, false, 30'000)})}, kOrder, false},
        {"order on no board", {Module(kBoard, {Slot(kShipment, false)})}, kOrder, false},
        {"shipment at an open stand", {Module(kStand, {Slot(kShipment, false)})}, kShipment, true},
        {"shipment behind a closed stand",
         {Module(kBoard, {Slot(kOrder, false)}), Module(kStand, {Slot(kShipment, false)}, now)},
         kShipment,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boards(c.boards);
        // Asks with a newly built quest instead of the registered one, so the answer can't depend
        // on both being the same object.
        EXPECT_EQ(Game::Orderboards().IsQuestDescActive(*Quest(c.quest, c.quest == kOrder ? QuestTypes::Order
                                                                                        : QuestTypes::Shipment)),
                  c.active);
    }
}

// The trader left 30 s ago with one shipment unfinished: back after the reset cooldown (600 s),
// so 570 s are left, which the table prices at its second step.
TEST_F(OrderboardRewardsTest, AClosedStandShowsTheTradersWaitAndItsSkipPaysTheShownPrice) {
    // The model reaches the popup through this hook. Here it gets the real popup, so the time and
    // price under test are those the player would see.
    Orderboards::ShowTraderWaitPopup = &TraderWaitPopup::Show;
    bool shopOpened = false;
    Orderboards::OpenPremiumShop = [&] { shopOpened = true; };
    Boards({Module(kStand, {Slot(kShipment, false)}, ServerTime::GetCurrentServerTime() - 30'000)});
    // Records whether it was handed a board, which must not happen while the stand is closed.
    struct DummyWindow : IOrderboardWindow {
        void SetOrderboardData(const protocol::OrderboardModule&) override { handed = true; }
        void OpenOrderboardWindow() override {}
        bool handed = false;
    } window;

    Own({DescAmount(Gems, 3)});
    EXPECT_FALSE(Game::Orderboards().OpenUi(kStand, window));
    EXPECT_FALSE(window.handed);
    ConfirmPopup* popup = Cached<ConfirmPopup>();
    ASSERT_TRUE(Shown<ConfirmPopup>());
    // An end time, not a duration: the moment of leaving plus the 600 s reset cooldown in
    // milliseconds.
    EXPECT_EQ(popup->time, Game::Orderboards().GetOrderboardData(kStand)->resetTimestamp + 600'000);
    // Calls the popup's skip action directly. With too few gems it has to lead to the shop and
    // send no request.
    popup->skipAction();
    EXPECT_TRUE(shopOpened) << "3 gems do not pay 7";
    EXPECT_TRUE(sender.Sent<protocol::OrderboardSkipResetTimeRequestModule>().empty());
    Frames(1.0);

    // 10 gems cover the 7, so the same steps now end in a request instead of the shop.
    Own({DescAmount(Gems, 10)});
    ASSERT_FALSE(Game::Orderboards().OpenUi(kStand, window));
    ASSERT_TRUE(Shown<ConfirmPopup>());
    Cached<ConfirmPopup>()->skipAction();
    const auto skips = sender.Sent<protocol::OrderboardSkipResetTimeRequestModule>();
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0]->descId, kStand);
    // The request carries the price that was shown, from the step for up to 3600 s, as the cost
    // the player expects.
    EXPECT_EQ(skips[0]->expectedSkipCost, 7);
}

TEST_F(OrderboardRewardsTest, AStandWithoutSlotsShowsNoWaitPopup) {
    bool popup = false;
    Orderboards::ShowTraderWaitPopup = [&](const OrderboardDesc&, const protocol::OrderboardModule&) { popup = true; };
    // Closed since 30 s, just like the stand in the test before; the lack of slots is what keeps
    // the popup away. The stand stays shut all the same.
    Boards({Module(kStand, {}, ServerTime::GetCurrentServerTime() - 30'000)});
    struct DummyWindow : IOrderboardWindow {
        void SetOrderboardData(const protocol::OrderboardModule&) override {}
        void OpenOrderboardWindow() override {}
    } window;
    EXPECT_FALSE(Game::Orderboards().OpenUi(kStand, window));
    EXPECT_FALSE(popup);
}

TEST_F(OrderboardRewardsTest, TheTradersWhereaboutsFollowTheResetTime) {
    const int64_t now = ServerTime::GetCurrentServerTime();
    struct Case {
        int64_t reset;
        bool notAccepted;
        bool away;
    };
    // A reset time of -1 means present with no shipment accepted. The change to away lies between
    // 1000 and 500 ms before the reset time: with 1000 ms left the trader is still here, with 500
    // ms left already gone.
    for (const Case& c : {Case{-1, true, false}, Case{now + 500, false, true}, Case{now + 1000, false, false},
                          Case{now - 5000, false, true}}) {
        SCOPED_TRACE(c.reset - now);
        EXPECT_EQ(OrderboardVisualBehaviour::IsTraderOnTheFarmButShipmentNotAccepted(c.reset), c.notAccepted);
        EXPECT_EQ(OrderboardVisualBehaviour::IsTraderNotOnTheFarm(c.reset), c.away);
    }
}

// The board's figure in the world, with a template whose animator records what it plays.
class OrderboardFigureTest : public OrderboardRewardsTest {
protected:
    // The board has to be in the model before the component that refers to it is created. The step
    // at the end runs a first frame, so the component is started before a test posts events to it.
    void SetUp() override {
        OrderboardRewardsTest::SetUp();
        Boards({Module(kBoard, {Slot(kOrder, false)})});
        stand = engine::GameObject::Create("Orderboard")->AddComponent<OrderboardVisualBehaviour>();
        stand->orderboardDescId = kBoard;
        // Holds a state for either arrival, empty-handed or with the chest. The names have to
        // agree with what the behaviour and the chest record ask for, since the tests read them
        // back from the animator.
        stand->visualizationObjectPrefab = engine::Template::Parse(R"({"name": "Trader", "components": [
            {"$type": "Engine.Animator", "controller": {"name": "Trader", "layers": [{"name": "Base Layer",
             "states": [{"name": "Idle"}, {"name": "OrderboardArrivalEmpty"}, {"name": "ArrivalWithChest"}]}]}}]})");
        Step(0.1);
    }
    void TearDown() override {
        // Destroyed before the base class resets the boards, so the figure's component is gone
        // while its board still exists.
        if (stand != nullptr) engine::Object::DestroyImmediate(stand->gameObject());
        OrderboardRewardsTest::TearDown();
    }
    // Returns the state the figure was last told to play, or an empty string if there is no
    // figure, no animator or no such entry yet.
    std::string PlayedState() {
        engine::GameObject* figure = stand->visualizationObject.Get();
        engine::Animator* animator = figure != nullptr ? figure->GetComponent<engine::Animator>() : nullptr;
        if (animator == nullptr) return "";
        // "Play Base Layer.A -> Base Layer.B" once the frame took the request up: the state is B.
        std::string played;
        // Later entries overwrite earlier ones, so the latest play wins. The text after the last
        // dot is the state, so "Play Base Layer.Idle" gives "Idle"; an entry without a dot would
        // be taken whole.
        for (const std::string& entry : animator->history())
            if (entry.rfind("Play ", 0) == 0) played = entry.substr(entry.rfind('.') + 1);
        return played;
    }
    OrderboardVisualBehaviour* stand = nullptr;
};

TEST_F(OrderboardFigureTest, ADeliveryWithoutChestBringsAnEmptyHandedFigureAfterTheCooldown) {
    EXPECT_FALSE(stand->visualizationObject) << "no figure before the first delivery";
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(kBoard);
    // Stops at 4.5 s of the 5 s cooldown, when there must be no figure yet; the next second of
    // frames takes it past the end.
    Frames(kCompleteCooldown - 0.5);
    EXPECT_FALSE(stand->visualizationObject);
    Frames(1.0);
    ASSERT_TRUE(stand->visualizationObject);
    EXPECT_EQ(PlayedState(), "OrderboardArrivalEmpty");
    EXPECT_TRUE(shown.empty());
}

TEST_F(OrderboardFigureTest, AWonChestArrivesWithTheNextFigureAndItsScreenShowsThreeSecondsLater) {
    testing::LogCapture log;
    // The component listens for the reward, claims it and reserves the chest within this call.
    // That has to happen before the chest response below, or its screen would show right away.
    Game::Orderboards().ProgressRewardReceived(protocol::OrderboardProgressRewardResponseModule(kBoard, kChest));
    EXPECT_EQ(stand->progressRewardChestDescId, kChest);
    ChestResponse(kChest);
    EXPECT_TRUE(shown.empty()) << "the chest waits for the figure";
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(kBoard);
    // Ends 0.2 s after the cooldown, when the figure has just arrived.
    Frames(kCompleteCooldown + 0.2);
    EXPECT_EQ(PlayedState(), "ArrivalWithChest");
    // About 2.7 s after the arrival, still short of the three seconds; the following second goes
    // past them.
    Frames(2.5);
    EXPECT_TRUE(shown.empty());
    Frames(1.0);
    EXPECT_EQ(shown, std::vector<int32_t>{kChest});
    // Cleared once the chest has been shown, so the next figure does not bring it again.
    EXPECT_EQ(stand->progressRewardChestDescId, -1);
    // The component got the chest, which shows that it claims before the model drops an unclaimed
    // reward.
    EXPECT_FALSE(log.AnyContains("no reward to claim"));
}

TEST_F(OrderboardFigureTest, ARewardMessageWithNothingStoredIsLoggedAndReservesNothing) {
    testing::LogCapture log;
    // Called directly, without a reward stored in the model, so the claim comes back as -1.
    stand->OnOrderboardProgressRewardReceived(kBoard);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "OnOrderboardProgressRewardReceived: Matching orderboardDescId, but no reward to claim?"));
    // A reservation made here would wait for a chest that was not won.
    EXPECT_TRUE(Game::Orderboards().chestRewardHandlers.empty());
}

}  // namespace
}  // namespace tolvan
