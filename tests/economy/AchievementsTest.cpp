// The achievements model: counters and the completed set as the server sends them, what can
// be claimed, chains by counter type and parameter, and a chain's levels.

#include "economy/Achievements.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/records/AchievementConfigDesc.h"
#include "support/AchievementMessages.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using testing::Counter;

// Feeds the achievements model with lists and single counter updates in the form the server sends,
// and reads back what it makes of them. The records live in the process-wide design database:
// SetUp registers six of them and the configuration that orders them, and TearDown resets the
// process state. UpdateAll sets counters and completed ids together, while UpdateSingle moves one
// counter and can announce an achievement. The chain and level functions work on the records
// alone, so their tests need no counters.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created only if none exists yet, as the front end is shared by the whole process.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        // Harvest chain 1 -> 2 -> 3, a login achievement, and a harvest count of another
        // parameter: a chain of its own.
        Add(1, CounterType::HARVEST_OBJECTS, 0, 10, 0);
        // Needs achievement 1 first, and 3 needs 2. The last argument is the prerequisite's id,
        // with 0 for none.
        Add(2, CounterType::HARVEST_OBJECTS, 0, 50, 1);
        Add(3, CounterType::HARVEST_OBJECTS, 0, 100, 2);
        Add(4, CounterType::LOGIN_UNIQUE_DAYS, 0, 7, 0);
        // Same counter type as 1 to 3, but parameter 9 instead of 0, which is enough to keep it
        // out of their chain.
        Add(5, CounterType::HARVEST_OBJECTS, 9, 10, 0);
        Add(6, CounterType::COLLECT_ITEM, 0, 10, 0);
        auto config = std::make_shared<AchievementConfigDesc>();
        config->id = AchievementConfigDesc::DescId;
        // The ids are deliberately not grouped: 4 and 5 stand between members of the harvest
        // chain, so a chain has to be picked out of the whole configuration and not read as a run
        // of neighbours. Achievement 4 goes to tab 1, the others to tab 0.
        for (int32_t id : {1, 4, 2, 5, 3, 6}) config->tabs.emplace_back(id, id == 4 ? 1 : 0);
        FrontEnd::Instance()->DesignDB().Register(config);
    }
    void TearDown() override { testing::TestIsolation::ResetProcessState(); }
    // The record is returned so that a test can hold on to it and pass it to the model directly.
    std::shared_ptr<AchievementDesc> Add(int32_t id, CounterType type, int32_t param, int32_t target,
                                         int32_t prerequisite) {
        auto desc = std::make_shared<AchievementDesc>();
        desc->id = id;
        desc->counterType = type;
        desc->counterParam = param;
        desc->counterValue = target;
        desc->prerequisite = prerequisite;
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    // Dereferences the lookup unchecked, so it is meant for ids that Add has registered.
    static const AchievementDesc& Desc(int32_t id) {
        return *FrontEnd::Instance()->DesignDB().GetById<AchievementDesc>(id);
    }
    void List(std::vector<protocol::AchievementModule> counters, std::vector<int32_t> completed) {
        model.UpdateAll(testing::AchievementList(std::move(counters), std::move(completed)));
    }
    static std::vector<int32_t> Ids(const Achievements::Chain& chain) {
        std::vector<int32_t> ids;
        for (const auto& desc : chain) ids.push_back(desc->id);
        return ids;
    }
    Achievements model;
};

TEST_F(AchievementsTest, AnAchievementIsClaimableAtItsTargetUntilItIsCollected) {
    // Achievement 1 is far past its 10 but collected, 2 is one short of 50, 3 has no counter at
    // all, and 4 stands exactly on its target of 7. That leaves 4 as the one to claim, and shows
    // that reaching the target is enough.
    List({Counter(1, 130), Counter(2, 49), Counter(4, 7)}, {1});
    struct Case {
        int32_t id;
        bool claimable;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, true}})
        EXPECT_EQ(model.IsClaimable(Desc(c.id)), c.claimable) << "achievement " << c.id;
    EXPECT_TRUE(model.HasAnyClaimableAchievement());
    List({Counter(1, 130), Counter(4, 9)}, {1, 4});
    EXPECT_FALSE(model.HasAnyClaimableAchievement()) << "everything at its target is collected";
    EXPECT_EQ(model.GetCounter(3), 0) << "no stored counter counts 0";
}

TEST_F(AchievementsTest, ACounterWithoutARecordIsStillMirroredAndLogged) {
    testing::LogCapture log;
    // No record has id 77. The error is logged, yet the value is kept, so GetCounter still answers
    // 3.
    protocol::AchievementCounterResponseModule update;
    update.descId = 77;
    update.counter = 3;
    model.UpdateSingle(update);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Achievement with descId '77' is NULL"));
    EXPECT_EQ(model.GetCounter(77), 3);
    // A counter without a record has no target to reach and must not count as something to claim.
    EXPECT_FALSE(model.HasAnyClaimableAchievement());
}

TEST_F(AchievementsTest, AChainIsEveryAchievementOfOneCounterTypeAndParameterInConfigurationOrder) {
    struct Case {
        int32_t id;
        std::vector<int32_t> chain;
    };
    // Asking with a middle link, 2, returns the chain from its start and not from 2 onwards.
    const Case cases[] = {{2, {1, 2, 3}}, {4, {4}}, {5, {5}}, {6, {6}}};
    for (const Case& c : cases) EXPECT_EQ(Ids(model.GetAchievementChain(Desc(c.id))), c.chain) << c.id;
    // Built by hand and not registered or configured: sharing the counter type with a chain does
    // not make a record part of it.
    auto outside = std::make_shared<AchievementDesc>();
    outside->id = 99;
    outside->counterType = CounterType::HARVEST_OBJECTS;
    EXPECT_TRUE(model.GetAchievementChain(*outside).empty()) << "not in the configuration";
    // The type fills the upper 32 bits and the parameter the lower 32. A parameter of -1 has to
    // become 0xFFFFFFFF there; widened with its sign it would set the upper bits too and wipe out
    // the type, 12.
    EXPECT_EQ(Achievements::GetCounterKey(CounterType::HARVEST_OBJECTS, -1), (int64_t{12} << 32) | 0xFFFFFFFFll);
}

TEST_F(AchievementsTest, AChainsLevelsFollowThePrerequisitesAndALoopEndsTheWalk) {
    const Achievements::Chain tab = model.GetAchievementChain(Desc(1));
    struct Case {
        int32_t id;
        int32_t level, maxLevel;
    };
    // A level is the number of prerequisites behind an achievement, so it starts at 0: 3 leads to
    // 2 and then to 1, which makes level 2. The maximum is a count, and comes out as 3 from
    // whichever link it is asked.
    for (const Case c : {Case{1, 0, 3}, Case{2, 1, 3}, Case{3, 2, 3}}) {
        EXPECT_EQ(Achievements::GetAchievementLevel(Desc(c.id)), c.level) << c.id;
        EXPECT_EQ(Achievements::GetAchievementMaxLevel(Desc(c.id), c.level, tab), c.maxLevel) << c.id;
    }
    // Broken design data: 7 and 8 name each other.
    auto seven = Add(7, CounterType::SEND_GIFTS, 0, 5, 8);
    auto eight = Add(8, CounterType::SEND_GIFTS, 0, 9, 7);
    testing::LogCapture log;
    // The walk goes from 7 to 8, meets 7 again and stops, having counted one step.
    EXPECT_EQ(Achievements::GetAchievementLevel(*seven), 1);
    // Counting forward from level 0 finds 7 and then 8, which makes two levels; without the stop
    // the walk would go round for good.
    EXPECT_EQ(Achievements::GetAchievementMaxLevel(*seven, 0, {seven, eight}), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "form a loop"));
}

// Crossing the target announces once; counters already past it, or short of it, do not.
TEST_F(AchievementsTest, ACounterCrossingItsTargetAnnouncesTheAchievementOnce) {
    std::vector<int32_t> announced;
    // The callback is one slot for the whole process. The installed one is kept and put back at
    // the end, because the replacement refers to a local vector that dies with this test.
    auto installed = Achievements::SendAchievementCompleted();
    Achievements::SendAchievementCompleted() = [&announced](const AchievementDesc& desc) {
        announced.push_back(desc.id);
    };
    struct Case {
        int32_t id, before, after;
        bool announces;
    };
    // Achievement 3 aims at 100, 1 at 10.
    const Case cases[] = {{3, 90, 100, true}, {3, 100, 120, false}, {1, 0, 150, true},
                          {1, 150, 9, false},  {1, 9, 9, false},     {1, 9, 10, true}};
    // Each case sets the starting value with a full list and then sends one update. From 90 to 100
    // achievement 3 arrives at its target and is announced; from 100 to 120 it was already there.
    // Achievement 1 may jump from 0 to 150, and is announced again from 9 to 10 since the list has
    // set it back below its target.
    for (const Case& c : cases) {
        List({Counter(c.id, c.before)}, {});
        // Whatever the list itself may have announced is dropped, so the check sees the single
        // update alone.
        announced.clear();
        protocol::AchievementCounterResponseModule update;
        update.descId = c.id;
        update.counter = c.after;
        model.UpdateSingle(update);
        EXPECT_EQ(announced, c.announces ? std::vector<int32_t>{c.id} : std::vector<int32_t>{})
            << c.id << ": " << c.before << " -> " << c.after;
    }
    Achievements::SendAchievementCompleted() = installed;
}

TEST(AchievementProgressTest, TheBarIsCounterOverTargetAndFullWithoutATarget) {
    struct Case {
        int32_t counter, target;
        float value;
    };
    // The ratio is held between 0 and 1: 130 of 100 gives 1 and -5 of 100 gives 0. A target of 0
    // or less counts as reached, which also keeps the division from being made with it.
    for (const Case c : {Case{0, 100, 0.0f}, Case{25, 100, 0.25f}, Case{130, 100, 1.0f}, Case{-5, 100, 0.0f},
                         Case{0, 0, 1.0f}, Case{3, -2, 1.0f}})
        EXPECT_FLOAT_EQ(Achievements::ProgressValue(c.counter, c.target), c.value) << c.counter << "/" << c.target;
}

}  // namespace
}  // namespace tolvan
