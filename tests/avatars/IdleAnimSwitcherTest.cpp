// Idle switching: entering the idle state sets the variant parameter by a weighted roll of
// a seeded generator, the same sequence for the same seed.

#include "avatars/IdleAnimSwitcherStateMachineBehaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "avatars/ActorAnimatorRig.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rng.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"

namespace tolvan {
namespace {

// Calls the idle behaviour's state-enter callback repeatedly on a test animator and reads the
// IdleIndex it leaves behind. The generator is shared by all behaviours through a static setter,
// so each entry moves the sequence on for the next switcher too. The fixture owns it, and TearDown
// withdraws it before it is destroyed.
class IdleAnimSwitcherTest : public ::testing::Test {
protected:
    IdleAnimSwitcherTest() : player(std::make_shared<engine::ManualClock>()) {}
    void SetUp() override { IdleAnimSwitcherStateMachineBehaviour::UseGenerator(&generator); }
    void TearDown() override { IdleAnimSwitcherStateMachineBehaviour::UseGenerator(nullptr); }

    // The variants chosen on `entries` entries of the idle state.
    std::vector<int> Enter(int entries, IdleAnimSwitcherStateMachineBehaviour& switcher) {
        engine::GameObject* object = engine::GameObject::Create("Actor");
        engine::Animator* animator = testing::AddActorAnimator(*object);
        std::vector<int> chosen;
        for (int i = 0; i < entries; ++i) {
            // Called directly, with no frame run in between, so each pass is exactly one entry.
            switcher.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
            chosen.push_back(animator->GetInteger("IdleIndex"));
        }
        EXPECT_EQ(switcher.animator, animator);
        return chosen;
    }

    engine::Player player;
    engine::Rng generator{1234};
};

TEST_F(IdleAnimSwitcherTest, AboutOneEntryInFivePicksAVariantAndTheRestMinusOne) {
    IdleAnimSwitcherStateMachineBehaviour switcher;
    std::map<int, int> counts;
    for (int variant : Enter(5000, switcher)) ++counts[variant];
    // The four values are -1, 1, 2 and 3; 0 is not a variant. Of 5000 entries about 4000 should
    // give -1 and about 333 each of the others.
    EXPECT_EQ(counts.size(), 4u);
    EXPECT_NEAR(counts[-1] / 5000.0, 0.8, 0.02);
    for (int variant : {1, 2, 3}) EXPECT_NEAR(counts[variant] / 5000.0, 0.2 / 3, 0.015) << variant;
}

TEST_F(IdleAnimSwitcherTest, TheSameSeedGivesTheSameIdlesAndTheArtsSettingsCount) {
    IdleAnimSwitcherStateMachineBehaviour first;
    const std::vector<int> once = Enter(50, first);
    // The first run used up part of the sequence, so the seed is set again before comparing.
    generator.InitState(1234);
    IdleAnimSwitcherStateMachineBehaviour again;
    EXPECT_EQ(Enter(50, again), once);

    IdleAnimSwitcherStateMachineBehaviour always;
    // Above 1, so that even a roll of exactly 1 picks a variant.
    always.idleProbability = 1.1f;
    always.variants = 1;
    for (int variant : Enter(20, always)) EXPECT_EQ(variant, 1);
    IdleAnimSwitcherStateMachineBehaviour never;
    never.idleProbability = 0.0f;
    for (int variant : Enter(20, never)) EXPECT_EQ(variant, -1);
}

}  // namespace
}  // namespace tolvan
