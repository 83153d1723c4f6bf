// The order window on its shipped template, over the real orderboards model and messages:
// which slot template the running event's bonus chooses, the event header and the event
// counter of board 420001 alone, which order is selected first, delivery and substitution
// requests with the window closing and the deliver button's lock across openings, and the
// decline button of an order that may not be declined.

#include "orders/ui/OrderboardUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/Events.h"
#include "economy/records/EventDesc.h"
#include "orders/Orderboards.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/OrderboardEventRewardsCounter.h"
#include "orders/ui/OrderboardSlot.h"
#include "orders/ui/OrderRequirementItem.h"
#include "engine/math/SubtractiveRandom.h"
#include "net/time/ServerTime.h"
#include "protocol/OrderboardDeclineSlotRequestModule.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardSkipSlotCooldownRequestModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardSubstituteSlotRequestModule.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "render/UiShaderExposer.h"
#include "support/LogCapture.h"
#include "world/records/SkipTimersDesc.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Flour;
using testing::Gems;
using testing::Wheat;

constexpr int32_t kEventBoard = 420001;
constexpr int32_t kOtherBoard = 420003;
constexpr int32_t kWheatOrder = 460101;   // 4 wheat
constexpr int32_t kBonusOrder = 460102;   // 2 flour and 1 wheat, with an event drop
constexpr int32_t kFixedOrder = 460103;   // 1 flour, may not be declined
constexpr int32_t kMissingOrder = 460199;  // no record
constexpr int32_t kEvent = 610101;
constexpr int32_t kUniqueId = 41;

std::shared_ptr<QuestDesc> Order(int32_t id, std::vector<DescAmount> goods, int32_t drop = 0) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->locaName = "quest.order." + std::to_string(id);
    quest->questType = QuestTypes::Order;
    for (const DescAmount& good : goods) {
        auto condition = std::make_shared<ConditionItemSilo>();
        condition->targetDescId = good.descId;
        condition->targetCount = good.amount;
        quest->conditions.push_back(condition);
    }
    quest->rewards = {DescAmount(Coins, 30)};
    quest->eventRewardPoolDropAmount = drop;
    return quest;
}

std::shared_ptr<OrderboardDesc> Board(int32_t id) {
    auto desc = std::make_shared<OrderboardDesc>();
    desc->id = id;
    desc->locaName = "orderboard.test";
    desc->slotEntries.assign(3, OrderboardSlotEntry{0, 0, 0, 0, 120, 30});
    return desc;
}

class OrderboardUiTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Board(kEventBoard));
        db.Register(Board(kOtherBoard));
        db.Register(Order(kWheatOrder, {{Wheat, 4}}));
        db.Register(Order(kBonusOrder, {{Flour, 2}, {Wheat, 1}}, 1));
        db.Register(Order(kFixedOrder, {{Flour, 1}}));
        auto event = std::make_shared<EventDesc>();
        event->id = kEvent;
        event->eventExperienceDescId = 90004;
        event->maxLevel = 1;
        event->levels.resize(2);
        event->orderboardBonusRewardPoolDescId = 630001;
        event->orderboardRewardLimit = DescAmount(Gems, 3);
        event->orderboards = {kOtherBoard, kEventBoard};
        event->orderboardHeaders = {engine::Sprite::Create("fair_header", {100, 20})};
        db.Register(event);
    }
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        texts.push_back({"orderboards.button.shipit", "Ship it!"});
        texts.push_back({"orderboards.wait.ready_in", "Ready in {seconds}"});
        return texts;
    }
    void SetUp() override {
        PopupTest::SetUp();
        Own({{Coins, 100}, {Gems, 20}});
    }
    void TearDown() override {
        Game::Events() = Events();
        Game::Orderboards() = Orderboards();
        PopupTest::TearDown();
    }

    static protocol::OrderboardModule Module(int32_t board, std::vector<int32_t> quests) {
        protocol::OrderboardModule module;
        module.descId = board;
        for (std::size_t i = 0; i < quests.size(); ++i)
            module.orders.emplace_back(0, quests[i], quests[i] != kFixedOrder, false);
        module.progressRewardIndex = -1;
        module.resetTimestamp = -1;
        return module;
    }
    static void Boards(std::vector<int32_t> quests) {
        protocol::OrderboardListResponseModule list;
        list.orderboards = {Module(kEventBoard, quests), Module(kOtherBoard, quests)};
        Game::Orderboards().UpdateData(list);
    }
    // The fair, with its bonus claimed `claimed` times today.
    static void Fair(int32_t claimed) {
        protocol::EventListEntryResponseModule entry(kEvent, claimed, kUniqueId, protocol::ExperienceModule(90004, 0), {},
                                                    false, 1LL << 50);
        protocol::EventListResponseModule list;
        list.events = {entry};
        Game::Events().UpdateList(list);
    }
    OrderboardUi* Open(int32_t board) {
        OrderboardUi* window = manager->GetUiElementInstance<OrderboardUi>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        EXPECT_TRUE(Game::Orderboards().OpenUi(board, *window));
        return window;
    }
    static bool IsBonusLook(const OrderboardSlot& slot) { return slot.transform()->Find("BonusFrame") != nullptr; }
    std::vector<bool> BonusLooks(OrderboardUi& window) {
        std::vector<bool> looks;
        for (const auto& slot : window.orderboardSlots) looks.push_back(slot && IsBonusLook(*slot));
        return looks;
    }
};

// The bonus look needs a running event with a bonus pool, an order that drops into it and a
// limit not yet reached; a slot without a quest record logs and keeps the normal look.
TEST_F(OrderboardUiTest, TheSlotTemplateFollowsTheRunningEventsBonus) {
    struct Case {
        const char* what;
        int claimed;  // -1: no event
        std::vector<bool> looks;
    };
    for (const Case& c : {Case{"bonus running", 0, {false, true, false}}, Case{"limit reached", 3, {false, false, false}},
                          Case{"no event", -1, {false, false, false}}}) {
        Game::Events() = Events();
        if (c.claimed >= 0) Fair(c.claimed);
        Boards({kWheatOrder, kBonusOrder, kMissingOrder});
        testing::LogCapture log;
        OrderboardUi* window = Open(kOtherBoard);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(BonusLooks(*window), c.looks) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "QuestDesc is NULL for order with descId: 460199")) << c.what;
        window->Close();
        Frames(0.5);
    }
}

// The header picture is the one the first event listing the board gives at the board's
// place; board 420001 stands second in the list, which has one picture.
TEST_F(OrderboardUiTest, TheEventHeaderAndCounterBelongToTheirBoards) {
    Fair(1);
    Boards({kWheatOrder, kBonusOrder, kFixedOrder});
    OrderboardUi* window = Open(kOtherBoard);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetEventHeader(), nullptr);
    EXPECT_EQ(window->GetEventHeader()->name, "fair_header");
    EXPECT_TRUE(window->headerImage->gameObject()->activeSelf());
    EXPECT_FALSE(window->orderboardEventRewardsCounter->gameObject()->activeSelf()) << "only board 420001 counts";
    window->Close();
    Frames(0.5);

    window = Open(kEventBoard);
    EXPECT_EQ(window->GetEventHeader(), nullptr) << "no picture at the second place";
    OrderboardEventRewardsCounter* counter = window->orderboardEventRewardsCounter.Get();
    ASSERT_TRUE(counter->gameObject()->activeSelf());
    EXPECT_EQ(counter->counterPreview->textMesh->text(), "1/3");
}

// The first order that can go out now is selected; without one, slot 0.
TEST_F(OrderboardUiTest, TheFirstDeliverableOrderIsPreselected) {
    Boards({kWheatOrder, kBonusOrder, kFixedOrder});
    Own({{Coins, 100}}, {{Flour, 1}});
    OrderboardUi* window = Open(kEventBoard);
    ASSERT_NE(window->currentlySelectedSlot.Get(), nullptr);
    EXPECT_EQ(window->currentlySelectedSlot->slotIndex, 2);
    EXPECT_TRUE(window->currentlySelectedSlot->selected->activeSelf());
    window->Close();
    Frames(0.5);
    Own({{Coins, 100}});
    window = Open(kEventBoard);
    EXPECT_EQ(window->currentlySelectedSlot->slotIndex, 0);
}

// A delivery sends the board and the slot, tells the board's visuals and closes; opened
// again at once, the deliver button waits out the rest of its 2 s.
TEST_F(OrderboardUiTest, ADeliveryClosesTheWindowAndLocksTheButtonForTwoSeconds) {
    Boards({kWheatOrder, kBonusOrder, kFixedOrder});
    Own({{Coins, 100}}, {{Wheat, 5}});
    std::vector<int32_t> completed;
    const EventSubscription listening = EventSubscription::Listen<TolvanEvent::OnOrderCompleted>(
        Game::EventBus(), [&completed](int32_t board) { completed.push_back(board); });
    OrderboardUi* window = Open(kEventBoard);
    EXPECT_EQ(window->collectButtonText->text(), "Ship it!");
    Tap(window->collectButton.Get());
    const auto sent = sender.Sent<protocol::OrderboardDeliverSlotRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->descId, kEventBoard);
    EXPECT_EQ(sent[0]->slotIndex, 0);
    EXPECT_EQ(completed, std::vector<int32_t>{kEventBoard});
    EXPECT_FALSE(Shown<OrderboardUi>());

    Frames(0.5);
    window = Open(kEventBoard);
    EXPECT_EQ(window->collectButtonText->text(), "Ready in 1");
    EXPECT_FALSE(window->collectButton->interactable());
    Frames(2.0);
    EXPECT_EQ(window->collectButtonText->text(), "Ship it!");
    EXPECT_TRUE(window->collectButton->interactable());
}

// 8 wheat missing at 1.5 gems each: the substitution request carries the 12 gems shown.
TEST_F(OrderboardUiTest, ASubstitutionSendsTheCostThePopupShowed) {
    auto big = Order(460104, {{Wheat, 10}});
    FrontEnd::Instance()->DesignDB().Register(big);
    Boards({460104, kBonusOrder, kFixedOrder});
    Own({{Coins, 100}, {Gems, 20}}, {{Wheat, 2}});
    OrderboardUi* window = Open(kEventBoard);
    Tap(window->collectButton.Get());
    ConfirmPurchaseSubstitutionPopup* popup = Cached<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    EXPECT_EQ(popup->purchaseGemCost, 12);
    popup->Confirm();
    const auto sent = sender.Sent<protocol::OrderboardSubstituteSlotRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->expectedCost, 12);
    EXPECT_EQ(sent[0]->slotIndex, 0);
    EXPECT_FALSE(Shown<OrderboardUi>());
    FrontEnd::Instance()->DesignDB().Unregister(460104);
}

TEST_F(OrderboardUiTest, AnOrderThatMayNotBeDeclinedGreysTheDeclineButton) {
    Boards({kFixedOrder, kWheatOrder, kBonusOrder});
    OrderboardUi* window = Open(kEventBoard);
    ASSERT_EQ(window->currentlySelectedSlot->slotIndex, 0);
    EXPECT_FALSE(window->declineButton->interactable());
    window->SelectOrderByIndex(1);
    EXPECT_TRUE(window->declineButton->interactable());
}

// A decline is a request and shows the wait panel at once; a slot waiting longer than its
// solved cooldown is a declined one, whose skip pays the generic table's price for the wait.
TEST_F(OrderboardUiTest, ADeclineShowsTheWaitAndASkipPaysTheTablesPrice) {
    auto table = std::make_shared<SkipTimersDesc>();
    table->id = 140001;
    table->maxTime = {60, 600, 3600};
    table->skipCost = {1, 5, 20};
    FrontEnd::Instance()->DesignDB().Register(table);
    protocol::OrderboardListResponseModule list;
    list.orderboards = {Module(kEventBoard, {kWheatOrder, kBonusOrder, kFixedOrder})};
    list.orderboards[0].orders[1].cooldownEndTimestamp = ServerTime::GetCurrentServerTime() + 100'000;
    Game::Orderboards().UpdateData(list);
    OrderboardUi* window = Open(kEventBoard);
    ASSERT_EQ(window->currentlySelectedSlot->slotIndex, 0);
    Tap(window->declineButton.Get());
    const auto declines = sender.Sent<protocol::OrderboardDeclineSlotRequestModule>();
    ASSERT_EQ(declines.size(), 1u);
    EXPECT_EQ(declines[0]->slotIndex, 0);
    EXPECT_TRUE(window->orderTimer->activeSelf());
    EXPECT_FALSE(window->orderDetails->activeSelf());

    window->SelectOrderByIndex(1);
    OrderboardSlot* declined = window->currentlySelectedSlot.Get();
    ASSERT_EQ(declined->slotIndex, 1);
    EXPECT_TRUE(declined->isOnDeclineCooldown);
    EXPECT_TRUE(declined->skippedState->activeSelf());
    Tap(window->skipButton.Get());
    const auto skips = sender.Sent<protocol::OrderboardSkipSlotCooldownRequestModule>();
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0]->slotIndex, 1);
    EXPECT_EQ(skips[0]->expectedSkipCost, 5) << "about 99 s left: the second step";
    Frames(0.3);
    EXPECT_TRUE(window->orderDetails->activeSelf()) << "the details come back 0.2 s after the skip";
    FrontEnd::Instance()->DesignDB().Unregister(140001);
}

// The goods of an order list in the order of the seeded shuffle: seed Q in slot 0 and
// Q + 100000 in slot 1; a single good stays where it is.
TEST_F(OrderboardUiTest, RequiredGoodsListInTheSeededOrder) {
    EXPECT_EQ(engine::SubtractiveRandom(0).NextRaw(), 1559595546) << "the generator's first value for seed 0";
    EXPECT_EQ(engine::SubtractiveRandom(1).NextRaw(), 534011718) << "and for seed 1";
    Boards({kBonusOrder, kBonusOrder, kWheatOrder});
    OrderboardUi* window = Open(kEventBoard);
    for (int32_t index : {0, 1}) {
        std::vector<DescAmount> expected = FrontEnd::Instance()->DesignDB().GetById<QuestDesc>(kBonusOrder)->GetRequiredItems();
        OrderboardUi::ShuffleList(expected, kBonusOrder + index * 100000);
        window->SetupSelectedSlotRequirements(window->orderboardSlotsEntries[static_cast<std::size_t>(index)], index);
        Frames(0.1);
        std::vector<std::string> shown;
        for (int i = 0; i < window->requiredItemsGrid->childCount(); ++i)
            shown.push_back(window->requiredItemsGrid->GetChild(i)->gameObject()->GetComponent<OrderRequirementItem>()
                                ->inProgressText->text());
        std::vector<std::string> wanted;
        for (const DescAmount& item : expected) wanted.push_back("0/" + std::to_string(item.amount));
        EXPECT_EQ(shown, wanted) << "slot " << index;
    }
    std::vector<int> single{7};
    OrderboardUi::ShuffleList(single, 12345);
    EXPECT_EQ(single, std::vector<int>{7});
}

}  // namespace
}  // namespace tolvan
