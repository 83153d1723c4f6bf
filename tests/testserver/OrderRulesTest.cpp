// The server's judgement of orderboard requests: an order goes out only with all its goods,
// a substitution only at the gem price the server itself computes, a decline only where the
// order allows it, a skip only of a running wait at the table's price; each answer is the
// board as it then stands, and the harvest fair adds its bonus to event orders up to its
// daily limit; the fifth delivery wins the board's progress chest, once.

#include <gtest/gtest.h>

#include "testserver/SessionTest.h"
#include "testserver/game/OrderBoards.h"
#include "testserver/game/TimedEvents.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kBoard = OrderBoards::BoardDescId;
constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kWheat = 20001;
constexpr std::int32_t kCorn = 20002;
constexpr std::int32_t kWood = 20010;

class OrderRulesTest : public SessionTest {
protected:
    OrderRulesTest() : SessionTest(false) {
        session.Player().Orderboards.clear();
        OrderBoards::Ensure(session);
        sent.clear();
    }
    const protocol::OrderboardModule& Board() const {
        const auto lists = Sent<protocol::OrderboardListResponseModule>();
        EXPECT_FALSE(lists.empty()) << "every answer is the board as it stands";
        return lists.back()->orderboards.at(0);
    }
    OrderSlotState& Slot(std::size_t index) { return session.Player().Orderboards[kBoard].slots.at(index); }
};

// Slot 0 asks for 4 wheat: without them nothing changes, with them they go and the coins come.
TEST_F(OrderRulesTest, AnOrderIsDeliveredOnlyWithAllItsGoods) {
    session.Player().Storage[kWheat] = 3;
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 0));
    EXPECT_EQ(LastLine(), "delivery at board 420001 slot 0 refused: the player lacks 20001");
    EXPECT_EQ(Board().orders[0].questDescId, 460001);
    EXPECT_EQ(session.Player().Storage[kWheat], 3);

    session.Player().Storage[kWheat] = 5;
    const std::int64_t coins = session.Player().Balance(kCoins);
    sent.clear();
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 0));
    EXPECT_EQ(session.Player().Storage[kWheat], 1);
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 30);
    EXPECT_EQ(Board().progressCount, 1);
    EXPECT_EQ(Board().orders[0].questDescId, 460004) << "the rotation's next order";
    EXPECT_EQ(Board().orders[0].cooldownEndTimestamp, session.Now() + 30'000) << "the slot's solved cooldown";

    sent.clear();
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 0));
    EXPECT_EQ(LastLine(), "delivery at board 420001 slot 0 refused: the slot waits for its next order");
}

// Slot 1 asks for 3 corn and 2 wheat; holding the wheat, the 3 corn cost ceil(3 x 0.3) = 1 gem.
TEST_F(OrderRulesTest, ASubstitutionGoesThroughOnlyAtTheServersPrice) {
    session.Player().Storage = {{kWheat, 2}};
    session.Player().Wallet[kGems] = 5;
    session.Handle(protocol::OrderboardSubstituteSlotRequestModule(kBoard, 1, 0));
    EXPECT_EQ(LastLine(), "substitution at board 420001 slot 1 refused: the goods cost 1 gems, the client offered 0");
    EXPECT_EQ(session.Player().Balance(kGems), 5);

    sent.clear();
    session.Handle(protocol::OrderboardSubstituteSlotRequestModule(kBoard, 1, 1));
    EXPECT_EQ(session.Player().Balance(kGems), 4);
    EXPECT_EQ(session.Player().Storage.count(kWheat), 0u);
    EXPECT_EQ(Board().progressCount, 1);
}

TEST_F(OrderRulesTest, DeclinesAndSkipsFollowTheBoardsRules) {
    session.Handle(protocol::OrderboardDeclineSlotRequestModule(kBoard, 2));
    EXPECT_EQ(LastLine(), "decline at board 420001 slot 2 refused: the order may not be declined");

    session.Handle(protocol::OrderboardDeclineSlotRequestModule(kBoard, 1));
    EXPECT_EQ(Slot(1).cooldownEnd, session.Now() + 120'000) << "the slot's decline cooldown";

    session.Player().Wallet[kGems] = 10;
    session.Handle(protocol::OrderboardSkipSlotCooldownRequestModule(kBoard, 1, 1));
    EXPECT_EQ(LastLine(), "skip at board 420001 slot 1 refused: the wait costs 5 gems, the client offered 1")
        << "120 s left is the generic table's second step";
    session.Handle(protocol::OrderboardSkipSlotCooldownRequestModule(kBoard, 5, 1));
    EXPECT_EQ(Slot(1).cooldownEnd, session.Now());
    EXPECT_EQ(session.Player().Balance(kGems), 5);
    session.Handle(protocol::OrderboardSkipSlotCooldownRequestModule(kBoard, 0, 1));
    EXPECT_EQ(LastLine(), "skip at board 420001 slot 1 refused: the slot does not wait");
    session.Handle(protocol::OrderboardSkipResetTimeRequestModule(kBoard, 3));
    EXPECT_EQ(LastLine(), "reset skip of board 420001 refused: the board has no reset time");
}

// The fair's bonus: one gem an event order, three times a day, told to the client as the
// event's new count.
TEST_F(OrderRulesTest, TheRunningFairPaysItsOrderBonusUpToItsLimit) {
    RunningEvent fair;
    fair.uniqueId = TimedEvents::UniqueId;
    fair.descId = TimedEvents::DescId;
    fair.endsAt = session.Now() + 1'000'000;
    fair.claimedOrderboardRewards = 2;
    session.Player().Events.push_back(fair);
    session.Player().Wallet[kGems] = 0;
    for (int round = 0; round < 2; ++round) {
        session.Player().Storage = {{kWheat, 2}, {kCorn, 3}};
        Slot(1).cooldownEnd = 0;
        Slot(1).questDescId = 460002;
        sent.clear();
        session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 1));
        EXPECT_EQ(Sent<protocol::EventResponseModule>().size(), round == 0 ? 1u : 0u) << "round " << round;
    }
    EXPECT_EQ(session.Player().Events[0].claimedOrderboardRewards, 3);
    EXPECT_EQ(session.Player().Balance(kGems), 1);
}

// The fish trader's shipments stay shipped until the trader leaves; the next one brings new ones.
TEST_F(OrderRulesTest, AShippedShipmentStaysShippedUntilTheTraderLeaves) {
    constexpr std::int32_t kStand = OrderBoards::FishStandDescId;
    session.Player().Storage[kWheat] = 5;
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kStand, 1));
    const auto lists = Sent<protocol::OrderboardListResponseModule>();
    ASSERT_FALSE(lists.empty());
    const protocol::OrderboardModule& stand = lists.back()->orderboards.at(1);
    EXPECT_EQ(stand.descId, kStand);
    EXPECT_TRUE(stand.orders[1].finished);
    EXPECT_EQ(stand.orders[1].questDescId, 460102) << "no next order on a stand";
    EXPECT_EQ(stand.resetTimestamp, session.Player().Orderboards[kStand].resetAt);
    sent.clear();
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kStand, 1));
    EXPECT_EQ(LastLine(), "delivery at board 445001 slot 1 refused: the order is finished");

    world.Clock().Advance(3600 * 1000);
    sent.clear();
    OrderBoards::SendList(session);
    EXPECT_FALSE(Sent<protocol::OrderboardListResponseModule>().back()->orderboards.at(1).orders[1].finished);
}

// The board's progress chest comes with the fifth delivery: announced for the board, then
// opened, its contents granted; the one chest of the board is given once.
TEST_F(OrderRulesTest, TheFifthDeliveryWinsTheBoardsProgressChestOnce) {
    session.Player().Orderboards[kBoard].progressCount = 3;
    session.Player().Storage[kWheat] = 20;
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 0));
    EXPECT_TRUE(Sent<protocol::OrderboardProgressRewardResponseModule>().empty()) << "four orders are not enough";

    sent.clear();
    Slot(0).cooldownEnd = session.Now();
    const std::int64_t coins = session.Player().Balance(kCoins);
    const std::int32_t order = Slot(0).questDescId;
    session.Player().Storage[kWood] = 20;
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 0));
    ASSERT_NE(Slot(0).questDescId, order) << LastLine();
    const auto won = Sent<protocol::OrderboardProgressRewardResponseModule>();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->descId, kBoard);
    EXPECT_EQ(won[0]->chestDescId, 60901);
    const auto chests = Sent<protocol::RewardChestResponseModule>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->descId, 60901);
    ASSERT_EQ(chests[0]->contents.size(), 2u);
    EXPECT_GE(session.Player().Balance(kCoins), coins + 25) << "the chest's coins on top of the order's";

    sent.clear();
    Slot(1).cooldownEnd = session.Now();
    session.Player().Storage[kWheat] = 20;
    session.Handle(protocol::OrderboardDeliverSlotRequestModule(kBoard, 1));
    EXPECT_TRUE(Sent<protocol::OrderboardProgressRewardResponseModule>().empty()) << LastLine();
}

}  // namespace
}  // namespace tolvan::testserver
