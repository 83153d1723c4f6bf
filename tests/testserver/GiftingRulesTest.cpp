// The test server's daily gifts: a gift goes to a friend or the fake friend once a day while
// the gifting record's limit for the player's level leaves gifts; strangers, a second gift,
// a gift back to the fake friend and a gift past the limit are refused, and every answer is
// today's gifts. A gift the fake friend or a friend sent lies on the player's farm as the
// gift object (the fake friend's from the login on), at most the record's spawn limit at once;
// a claim on the own farm hands the reward of the player's level's pool over once and removes
// the gift. A repeat, a gift that is not the player's, a claim away from the farm, an expired
// gift, a full storage and a level without a pool are refused and change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/FarmGifts.h"
#include "testserver/game/Gifting.h"

namespace tolvan::testserver {
namespace {

class GiftingRulesTest : public SessionTest {
protected:
    GiftingRulesTest() : SessionTest(false) {}
    void SetUp() override {
        session.Player().Friends = {1002, 1003, 1004};
        sent.clear();
    }
    std::vector<std::int64_t> Gifted() const {
        const auto updates = Sent<protocol::GiftsUpdateResponseModule>();
        if (updates.empty()) return {};
        return std::vector<std::int64_t>(updates.back()->dailyOutgoing.begin(), updates.back()->dailyOutgoing.end());
    }
    int Left() const {
        const auto updates = Sent<protocol::GiftsUpdateResponseModule>();
        return updates.empty() ? -1 : updates.back()->availableGifts;
    }
};

TEST_F(GiftingRulesTest, GiftsGoToFriendsOnceADayUpToTheLevelsLimit) {
    ASSERT_EQ(Gifting::DailyLimit(session), 3) << "the record's limit from level 1 on";
    struct Step {
        std::int64_t to;
        bool back;
        std::vector<std::int64_t> gifted;
        int left;
    };
    const Step steps[] = {
        {1002, false, {1002}, 2},
        {1002, false, {1002}, 2},         // a second gift the same day
        {424242, false, {1002}, 2},       // a stranger
        {-2, true, {1002}, 2},            // no gift back to the fake friend
        {-2, false, {1002, -2}, 1},
        {1003, true, {1002, -2, 1003}, 0},
        {1004, false, {1002, -2, 1003}, 0},  // none left
    };
    for (const Step& step : steps) {
        sent.clear();
        session.Handle(protocol::GiftRequestModule(step.to, step.back));
        EXPECT_EQ(Gifted(), step.gifted) << "gift to " << step.to;
        EXPECT_EQ(Left(), step.left) << "gift to " << step.to;
    }
}

constexpr std::int32_t kGiftObject = FarmGifts::FirstGiftObjectId + 1;
constexpr std::int32_t kWheat = 20001, kCoins = 50001;
constexpr std::int32_t kMeadowGroup = 210020;

void Travel(GameSession& session, std::int32_t sceneGroup) {
    protocol::LoadSceneRequestModule travel;
    travel.sceneGroupId = sceneGroup;
    session.Handle(travel);
}

TEST_F(GiftingRulesTest, TheFakeFriendsGiftLiesOnTheFarmAsTheGiftObject) {
    Travel(session, world.Scenario().Scenes().front().sceneGroup);
    const auto gifts = Sent<protocol::GiftObjectSpawnModule>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->objId, kGiftObject);
    EXPECT_EQ(gifts[0]->descId, FarmGifts::GiftObjectDescId);
    EXPECT_EQ(gifts[0]->giftId, 1);
    EXPECT_EQ(gifts[0]->sourcePlayerId, Gifting::FakeFriendId);
    EXPECT_FLOAT_EQ(gifts[0]->position->x, -0.75f);
    EXPECT_FLOAT_EQ(gifts[0]->position->z, 0.75f);
    EXPECT_TRUE(gifts[0]->sourcePlayerName.empty()) << "the client names the fake friend itself";
}

TEST_F(GiftingRulesTest, AClaimHandsTheRewardOverOnceAndRemovesTheGift) {
    const auto coins = session.Player().Wallet[kCoins];
    const auto wheat = session.Player().Storage[kWheat];
    session.Handle(protocol::GiftClaimRequestModule(1));
    const auto rewards = Sent<protocol::GiftRewardResponseModule>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->giftId, 1);
    ASSERT_EQ(rewards[0]->rewards.size(), 1u);
    const auto& reward = rewards[0]->rewards[0];
    // The pool of levels 1 to 9: 20 to 30 coins, or 2 wheat.
    if (reward.descId == kCoins) {
        EXPECT_GE(reward.amount, 20);
        EXPECT_LE(reward.amount, 30);
        EXPECT_EQ(session.Player().Wallet[kCoins], coins + reward.amount);
    } else {
        EXPECT_EQ(reward.descId, kWheat);
        EXPECT_EQ(reward.amount, 2);
        EXPECT_EQ(session.Player().Storage[kWheat], wheat + 2);
    }
    const auto removed = Sent<protocol::ObjectRemoveModule>();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->objId, kGiftObject);
    EXPECT_EQ(session.Scene().Find(kGiftObject), nullptr);

    sent.clear();
    session.Handle(protocol::GiftClaimRequestModule(1));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(LastLine(), "gift claim refused: no gift 1 on the farm");
}

TEST_F(GiftingRulesTest, AFriendsGiftShowsAtOnceWithItsToastAndTheSpawnLimitKeepsTheRestWaiting) {
    EXPECT_FALSE(FarmGifts::Place(session, 424242, {2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(LastLine(), "gift from player 424242 not laid: no friend of the player");
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(FarmGifts::Place(session, 1002, {2.0f, 0.0f, 2.0f}));
    ASSERT_EQ(Sent<protocol::GiftReceivedResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::GiftReceivedResponseModule>()[0]->sourcePlayerId, 1002);
    const auto gifts = Sent<protocol::GiftObjectSpawnModule>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->giftId, 2);
    EXPECT_EQ(gifts[0]->sourcePlayerName, world.Scenario().Visitor().name);
    EXPECT_EQ(*gifts[0]->sourcePlayerAppearance, world.Scenario().Visitor().appearance);

    // The record lets three lie at once: the fourth waits until one is claimed.
    FarmGifts::Place(session, 1003, {3.0f, 0.0f, 2.0f});
    FarmGifts::Place(session, 1004, {4.0f, 0.0f, 2.0f});
    EXPECT_EQ(Sent<protocol::GiftObjectSpawnModule>().size(), 2u);
    EXPECT_EQ(Sent<protocol::GiftReceivedResponseModule>().size(), 3u);
    sent.clear();
    session.Handle(protocol::GiftClaimRequestModule(1));
    ASSERT_EQ(Sent<protocol::GiftObjectSpawnModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::GiftObjectSpawnModule>()[0]->giftId, 4);
}

TEST_F(GiftingRulesTest, AGiftedFriendSendsAGiftBackThatLiesBesideTheOthers) {
    session.Handle(protocol::GiftRequestModule(1002, false));
    session.Handle(protocol::GiftRequestModule(1003, true));
    session.Handle(protocol::GiftRequestModule(Gifting::FakeFriendId, false));
    world.Clock().Advance(FarmGifts::GiftBackDelayMs - 1);
    session.Update();
    EXPECT_TRUE(Sent<protocol::GiftObjectSpawnModule>().empty());
    world.Clock().Advance(1);
    session.Update();
    const auto gifts = Sent<protocol::GiftObjectSpawnModule>();
    ASSERT_EQ(gifts.size(), 1u) << "only the friend gifted first answers: no answer to a gift back or from the fake friend";
    EXPECT_EQ(gifts[0]->sourcePlayerId, 1002);
    EXPECT_EQ(gifts[0]->giftId, 2);
    EXPECT_FLOAT_EQ(gifts[0]->position->x, 0.75f) << "beside the fake friend's gift at (-0.75, 0.75)";
    EXPECT_FLOAT_EQ(gifts[0]->position->z, 0.75f);
    ASSERT_EQ(Sent<protocol::GiftReceivedResponseModule>().size(), 1u);
}

TEST_F(GiftingRulesTest, ClaimsTheServerDoesNotHonourAreRefusedAndChangeNothing) {
    struct Case {
        const char* why;
        std::function<void(GameWorld&, GameSession&)> setUp;
        std::int32_t giftId;
    };
    const auto changeRecord = [](GameWorld& world, std::int32_t id, const nlohmann::json& fields) {
        nlohmann::json record = *world.Records().Find(id);
        record.update(fields);
        world.Records().AddBundle({{"assets", {{"changed", record}}}});
    };
    const std::vector<Case> cases{
        {"no gift 99 on the farm", [](GameWorld&, GameSession&) {}, 99},
        {"no gift 0 on the farm", [](GameWorld&, GameSession&) {}, 0},
        {"the player is not on its farm", [](GameWorld&, GameSession& s) { Travel(s, kMeadowGroup); }, 1},
        {"gift 1 has expired", [](GameWorld& w, GameSession&) { w.Clock().Advance(86'400'000); }, 1},
        {"the storage is full",
         [&](GameWorld& w, GameSession& s) {
             changeRecord(w, 61902, {{"entries", {{{"descId", kWheat}, {"weight", 1}, {"minAmount", 2}, {"maxAmount", 2},
                                                    {"minLevel", 1}, {"maxLevel", 99}}}}});
             s.Player().StorageCapacity = s.Player().StorageUsed() + 1;
         },
         1},
        {"no reward pool for level 2",
         [&](GameWorld& w, GameSession&) {
             changeRecord(w, Gifting::GiftingConfigDescId,
                          {{"rewardsByLevel", {{{"level", 1}, {"dailyLimit", 3}, {"descId", kCoins}}}}});
         },
         1},
    };
    for (const Case& c : cases) {
        GameWorld fresh(ManualWorld());
        GameSession player(fresh, nullptr);
        std::vector<std::string> out;
        player.SetOutbox([&](const protocol::IModule& m) { out.emplace_back(m.getClassName()); });
        player.Start();
        c.setUp(fresh, player);
        out.clear();
        const PlayerState before = player.Player();
        player.Handle(protocol::GiftClaimRequestModule(c.giftId));
        EXPECT_EQ(fresh.Log().Lines().back(), std::string("gift claim refused: ") + c.why);
        EXPECT_TRUE(out.empty()) << c.why;
        EXPECT_EQ(player.Player().Wallet, before.Wallet) << c.why;
        EXPECT_EQ(player.Player().Storage, before.Storage) << c.why;
        EXPECT_EQ(player.Player().GiftsWaiting.size(), before.GiftsWaiting.size()) << c.why;
    }
}

TEST_F(GiftingRulesTest, AClaimForAGiftNotOnTheFarmChangesNothing) {
    session.Handle(protocol::GiftClaimRequestModule(5));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world.Log().Count("gift claim refused: no gift 5 on the farm"), 1u);
}

}  // namespace
}  // namespace tolvan::testserver
