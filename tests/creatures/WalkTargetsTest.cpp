// Where creatures walk next: the move-to holder keeps an object or a point, never both; a
// push tries its force first and then directions turned further and further to either side,
// and on open ground it sends the agent the force's length away.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CreatureTestSupport.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/StateForceMove.h"
#include "engine/math/Random.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Tests the target holder and the push on small objects of the creature fixture. FindOffset takes
// the test for a direction as a callback, so a callback that records each offset's yaw reveals the
// search order without any ground to walk on. The last test runs the whole state entry on a real
// agent and reads the destination it was given.
class WalkTargetsTest : public testing::CreatureTest {};

// Degrees around the vertical axis in the range -180 to 180, with 0 along +z: {1, 0, 0} gives 90
// and {-1, 0, 0} gives -90.
float Yaw(const engine::Vector3& v) { return std::atan2(v.x, v.z) * 180.0f / 3.14159265f; }

TEST_F(WalkTargetsTest, ATargetIsAnObjectOrAPointNeverBoth) {
    engine::GameObject* critter = engine::GameObject::Create("Critter");
    objects.emplace_back(critter);
    auto* moveTo = critter->AddComponent<MoveTo>();
    engine::GameObject* post = engine::GameObject::Create("Post");
    objects.emplace_back(post);
    post->transform()->SetPosition({4.0f, 0.0f, 1.0f});
    {
        // With no target set, the call still returns a zero vector and reports an error. The
        // capture is limited to this block, as the later calls are not expected to log.
        testing::LogCapture log;
        EXPECT_FALSE(moveTo->HasTarget());
        EXPECT_EQ(moveTo->GetTargetPos(), (engine::Vector3{}));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "MoveTo: targetGo and targetVec both are null."));
    }
    moveTo->SetTarget(engine::Vector3{2.0f, 0.0f, 3.0f});
    EXPECT_EQ(moveTo->GetTargetPos(), (engine::Vector3{2.0f, 0.0f, 3.0f}));
    moveTo->SetTarget(post->transform());
    EXPECT_EQ(moveTo->GetTargetPos(), (engine::Vector3{4.0f, 0.0f, 1.0f}));
    // The position is read from the transform at each call, not copied when the target is set.
    post->transform()->SetPosition({5.0f, 0.0f, 1.0f});
    EXPECT_EQ(moveTo->GetTargetPos(), (engine::Vector3{5.0f, 0.0f, 1.0f})) << "an object target moves with it";
    moveTo->SetTarget(engine::Vector3{-1.0f, 0.0f, 0.0f});
    // Setting a point has to drop the object, or the old object would go on deciding the position.
    EXPECT_EQ(moveTo->Target.Get(), nullptr);
    EXPECT_EQ(moveTo->GetTargetPos(), (engine::Vector3{-1.0f, 0.0f, 0.0f}));
}

TEST_F(WalkTargetsTest, APushTriesTenPairsOfDirectionsTurningOutwards) {
    StateForceMove push;
    const engine::Vector3 force{0.0f, 0.0f, 1.0f};
    std::vector<float> tried;
    const auto none = push.FindOffset(force, [&](const engine::Vector3& offset) {
        tried.push_back(Yaw(offset));
        return false;
    });
    EXPECT_FALSE(none.has_value());
    ASSERT_EQ(tried.size(), 20u);
    for (int pair = 0; pair < 10; ++pair) {
        // Ten pairs share a full circle, 36 degrees apart, so pair 3 offers 108 and -108. Pair 0
        // offers the force itself twice, and pair 5 the opposite direction twice.
        const float turn = 36.0f * static_cast<float>(pair);
        // Yaw folds at 180 degrees. In pair 6 the turn is 216 but the yaw reads -144; the
        // difference of -360 becomes 0 here.
        auto wrap = [](float degrees) { return std::remainder(degrees, 360.0f); };
        EXPECT_NEAR(wrap(tried[2 * pair] - turn), 0.0f, 0.01f) << "pair " << pair;
        EXPECT_NEAR(wrap(tried[2 * pair + 1] + turn), 0.0f, 0.01f) << "pair " << pair;
    }
    // The first direction that passes wins, and nothing after it is tried.
    tried.clear();
    // The callback accepts -72 alone, the second direction of pair 2. The order is 0, 0, 36, -36,
    // 72, -72, hence six tries.
    const auto found = push.FindOffset(force, [&](const engine::Vector3& offset) {
        tried.push_back(Yaw(offset));
        return std::abs(Yaw(offset) + 72.0f) < 0.01f;
    });
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(Yaw(*found), -72.0f, 0.01f);
    EXPECT_EQ(tried.size(), 6u);
    // Zero is raised to one attempt, and an attempt is a pair, so two directions are still tried.
    push.maxAttempt = 0;
    tried.clear();
    (void)push.FindOffset(force, [&](const engine::Vector3& offset) {
        tried.push_back(Yaw(offset));
        return false;
    });
    EXPECT_EQ(tried.size(), 2u) << "at least one attempt";
}

TEST_F(WalkTargetsTest, OnOpenGroundThePushSendsTheAgentTheForcesLengthAway) {
    CreatureBehaviour* creature = Creature({0.0f, 0.0f, 0.0f}, {}, false);
    Step();
    auto* animator = creature->gameObject()->GetComponent<engine::Animator>();
    auto* agent = creature->gameObject()->GetComponent<engine::NavMeshAgent>();
    StateForceMove push;
    push.ForceMultiplier = 3.0f;
    push.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    // The path may still be in calculation when the state entry returns, so a pending one counts
    // too.
    ASSERT_TRUE(agent->hasPath() || agent->pathPending());
    // Only the length is checked, which leaves the direction open. The tolerance gives room for a
    // destination moved slightly to fit the ground.
    EXPECT_NEAR(engine::Vector3::Distance(agent->destination(), agent->nextPosition()), 3.0f, 0.1f);
}

}  // namespace
}  // namespace tolvan
