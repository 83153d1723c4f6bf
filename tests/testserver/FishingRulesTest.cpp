// The test server's fishing rules: the interaction at a fishing spot makes the farmer fish
// when it stands by the water, the one cast of the attempt is judged (a perfect cast before
// the bar could run counts as failed) and the attempt ends after the spot's duration with
// the energy, one use and the trout of the cast's drop list; every refusal names its reason.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/GameSession.h"
#include "testserver/scenario/NewPlayerScenario.h"

namespace tolvan::testserver {
namespace {

// The fishing spot is the scenario's thirteenth place, a pond at (6, 0, 4) of radius 1.0:
// 3 s a cast, energy 1, one trout for a failed cast and two or three for a perfect one.
constexpr std::int32_t kSpot = 3000013;
constexpr std::int32_t kTree = 2;
constexpr std::int32_t kTrout = 20060;
using Cast = protocol::FishingCastRequestModule::Cast;

class FishingRulesTest : public SessionTest {
protected:
    FishingRulesTest() : SessionTest(false) { StandAt(Point{4.5f, 0.0f, 4.0f}); }
    void StandAt(Point at) { session.Scene().Find(NewPlayerScenario::kFarmerObjectId)->walk = ActorWalk(at); }
    void Advance(std::int64_t ms) {
        world.Clock().Advance(ms);
        session.Update();
    }
    int Trout() {
        const auto found = session.Player().Storage.find(kTrout);
        return found != session.Player().Storage.end() ? found->second : 0;
    }
    // Fishing started, the bar run for `waitMs`, then the cast and the spot's 3 s.
    void FishAndCast(Cast cast, std::int64_t waitMs) {
        session.Handle(protocol::InteractionRequestModule(kSpot, -1));
        Advance(waitMs);
        session.Handle(protocol::FishingCastRequestModule(kSpot, cast));
        Advance(3000);
    }
};

TEST_F(FishingRulesTest, TheSpotSpawnsAsAFishingSpotWithItsUses) {
    GameSession other(world, nullptr);
    std::vector<std::unique_ptr<protocol::IModule>> opening;
    other.SetOutbox([&](const protocol::IModule& module) { opening.push_back(module.clone()); });
    other.Start();
    const protocol::FishableObjectSpawnModule* spawn = nullptr;
    for (const auto& module : opening)
        if (const auto* typed = protocol::moduleCast<protocol::FishableObjectSpawnModule>(module.get()))
            if (typed->objId == kSpot) spawn = typed;
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->remainingInteractions, 5);
    EXPECT_EQ(spawn->energyCost, 1);
}

TEST_F(FishingRulesTest, AnAttemptMakesTheFarmerFishAndTheCastDecidesTheCatch) {
    struct Case {
        const char* what;
        Cast cast;
        std::int64_t waitMs;
        int fewest, most;
    };
    const std::vector<Case> cases = {
        {"a perfect cast while the bar runs", Cast::SUCCESS, 1200, 2, 3},
        {"a failed cast", Cast::FAIL, 1200, 1, 1},
        {"a perfect cast before the bar could run", Cast::SUCCESS, 300, 1, 1},
    };
    for (const Case& c : cases) {
        sent.clear();
        const int before = Trout();
        const int energy = session.Player().EnergyAt(session.Now());
        session.Handle(protocol::InteractionRequestModule(kSpot, -1));
        const auto activity = Sent<protocol::FishingActivityModule>();
        ASSERT_EQ(activity.size(), 1u) << c.what;
        EXPECT_EQ(activity[0]->objId, NewPlayerScenario::kFarmerObjectId);
        EXPECT_EQ(activity[0]->fishableObjId, kSpot);
        EXPECT_TRUE(Sent<protocol::ObjectInteractionModule>().empty()) << "fishing is no plain harvest";
        Advance(c.waitMs);
        session.Handle(protocol::FishingCastRequestModule(kSpot, c.cast));
        Advance(2999);
        EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << c.what << ": not before the spot's 3 s";
        Advance(1);
        ASSERT_EQ(Sent<protocol::RewardListResponseModule>().size(), 1u) << c.what;
        EXPECT_GE(Trout() - before, c.fewest) << c.what;
        EXPECT_LE(Trout() - before, c.most) << c.what;
        EXPECT_EQ(session.Player().EnergyAt(session.Now()), energy - 1) << c.what;
        ASSERT_EQ(Sent<protocol::ObjectInteractionUpdateResponseModule>().size(), 1u) << c.what;
    }
    EXPECT_EQ(Sent<protocol::ObjectInteractionUpdateResponseModule>()[0]->remainingInteractions, 2);
}

TEST_F(FishingRulesTest, EveryRefusalNamesItsReasonAndCatchesNothing) {
    const Point byTheWater{4.5f, 0.0f, 1.5f};
    struct Case {
        const char* why;
        Point standAt;
        bool noEnergy;
        bool startFirst;
        std::int32_t castAt;  // 0: the interaction request instead of a cast
    };
    const std::vector<Case> cases = {
        {"too far from the water", Point{0.0f, 0.0f, 0.0f}, false, false, 0},
        {"no energy", byTheWater, true, false, 0},
        {"nobody fishes there", byTheWater, false, false, kSpot},
        {"no fishing spot", byTheWater, false, false, kTree},
        {"too far from the water", Point{-10.0f, 0.0f, 0.0f}, false, true, kSpot},
    };
    for (const Case& c : cases) {
        const PlayerState before = session.Player();
        if (c.startFirst) session.Handle(protocol::InteractionRequestModule(kSpot, -1));
        StandAt(c.standAt);
        if (c.noEnergy) {
            session.Player().Energy.current = 0;
            session.Player().Energy.lastRestore = 1LL << 62;
        }
        sent.clear();
        if (c.castAt == 0) {
            session.Handle(protocol::InteractionRequestModule(kSpot, -1));
            EXPECT_TRUE(Sent<protocol::FishingActivityModule>().empty()) << c.why;
        } else {
            session.Handle(protocol::FishingCastRequestModule(c.castAt, Cast::SUCCESS));
        }
        EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 1u) << c.why;
        EXPECT_NE(LastLine().find(c.why), std::string::npos) << LastLine();
        Advance(3000);
        EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << c.why;
        session.Player() = before;
        StandAt(byTheWater);
    }
}

TEST_F(FishingRulesTest, OneAttemptTakesOneCast) {
    FishAndCast(Cast::FAIL, 1000);
    const int caught = Trout();
    sent.clear();
    session.Handle(protocol::FishingCastRequestModule(kSpot, Cast::SUCCESS));
    EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 1u);
    Advance(3000);
    EXPECT_EQ(Trout(), caught);
}

}  // namespace
}  // namespace tolvan::testserver
