// The weighted pickers: draws land on each index as often as its weight says, and the
// boundaries of the running sums decide as the designers' tables expect.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "creatures/WeightedAnimClip.h"
#include "creatures/WeightedAnimClips.h"
#include "creatures/WeightedRandomSelector.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Seeds the shared generator and gives its old state back afterwards.
class SeededRandom {
public:
    // The state is saved in the initialiser list, before the body reseeds; saved afterwards, it
    // would be the seeded state.
    explicit SeededRandom(int seed) : saved(engine::Random::GetState()) { engine::Random::InitState(seed); }
    // Runs even when an ASSERT leaves the test early, so later tests never inherit the seed.
    ~SeededRandom() { engine::Random::SetState(saved); }

private:
    engine::Rng::State saved;
};

// Each call makes a new clip, and the tests compare the shared pointers, so the name only helps to
// tell clips apart.
engine::AnimationClipRef Clip(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    return clip;
}

TEST(WeightedRandomSelectorTest, TenThousandSeededPicksFollowTheWeights) {
    // A fixed seed gives the same counts on every run, so the statistical check cannot fail now
    // and then by chance.
    const SeededRandom seeded(20261228);
    const std::vector<float> weights{1.0f, 2.0f, 3.0f, 4.0f};
    const WeightedRandomSelector selector(weights);
    constexpr int Picks = 10000;
    std::array<int, 4> counts{};
    // The draw is scaled to the total of 10. The running sums are 1, 3, 6 and 10, so a draw of
    // 0.35 becomes 3.5 and lands on index 2. An index out of range throws from at() instead of
    // writing past the array.
    for (int i = 0; i < Picks; ++i) ++counts.at(selector.PickIndex(engine::Random::Value() * selector.TotalWeight()));
    double chiSquare = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The divisor is the sum of the weights, giving 1000, 2000, 3000 and 4000 expected picks.
        // A count of 1050 for the first index would add 50 x 50 / 1000 = 2.5 to the sum.
        const double expected = Picks * weights[i] / 10.0;
        chiSquare += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    // The 99.9 % quantile of chi-square with 3 degrees of freedom.
    EXPECT_LT(chiSquare, 16.27) << counts[0] << " " << counts[1] << " " << counts[2] << " " << counts[3];
}

TEST(WeightedRandomSelectorTest, RunningSumsDecideTheIndex) {
    // The running sums are 1, 1 and 4, and the first sum not below r wins. So 1.0 still gives
    // index 0, 1.0001 gives 2, and index 1 is never reached because its weight adds nothing. A
    // value beyond the total, such as 5, falls back to index 0.
    const WeightedRandomSelector selector(std::vector<float>{1.0f, 0.0f, 3.0f});
    const struct {
        float r;
        int index;
    } cases[] = {{0.0f, 0}, {0.5f, 0}, {1.0f, 0}, {1.0001f, 2}, {2.5f, 2}, {4.0f, 2}, {5.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(selector.PickIndex(c.r), c.index) << "r = " << c.r;
    EXPECT_FLOAT_EQ(selector.TotalWeight(), 4.0f);
    // An empty selector answers 0 as well, so callers cannot tell from the index that there is
    // nothing to pick.
    EXPECT_EQ(WeightedRandomSelector().PickIndex(0.3f), 0);
}

TEST(WeightedRandomSelectorTest, SetWeightsRebuildsTheSums) {
    WeightedRandomSelector selector(std::vector<float>{1.0f, 1.0f});
    // The new sums are 0, 0 and 5. Had the old 1 and 2 been kept in front, a draw of 0.1 would
    // give index 0 instead of 2.
    selector.SetWeights({0.0f, 0.0f, 5.0f});
    EXPECT_FLOAT_EQ(selector.TotalWeight(), 5.0f);
    EXPECT_EQ(selector.PickIndex(0.1f), 2);
}

TEST(WeightedAnimClipTest, ARecordOfWeightZeroIsNeverChosen) {
    const SeededRandom seeded(7);
    const auto never = Clip("never");
    const auto always = Clip("always");
    const std::vector<WeightedAnimClip> clips{{never, 0.0f}, {always, 2.0f}};
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(WeightedAnimClip::ChoseClip(clips), always);
}

TEST(WeightedAnimClipTest, NoRecordOrAMissingClipIsAnErrorAndNone) {
    const SeededRandom seeded(7);
    for (const std::vector<WeightedAnimClip>& clips :
         {std::vector<WeightedAnimClip>{}, std::vector<WeightedAnimClip>{{nullptr, 1.0f}}}) {
        // A new capture for each table, so the error logged for the empty one cannot stand in for
        // the second.
        testing::LogCapture log;
        EXPECT_EQ(WeightedAnimClip::ChoseClip(clips), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Uh oh! Chosen clip is null??"));
    }
}

TEST(WeightedAnimClipsTest, TheHeaviestRecordWinsAndTheFirstOfEqualOnes) {
    const auto a = Clip("a");
    const auto b = Clip("b");
    const auto c = Clip("c");
    // The second and third weigh the same, and a later record has to be strictly heavier to
    // replace the earlier one.
    EXPECT_EQ((WeightedAnimClips{{{a, 1.0f}, {b, 3.0f}, {c, 3.0f}}}).GetHighestWeightedAnim(), b);
    // A negative weight does not win even when it is the only record.
    EXPECT_EQ((WeightedAnimClips{{{a, -1.0f}}}).GetHighestWeightedAnim(), nullptr);
    EXPECT_EQ(WeightedAnimClips{}.GetHighestWeightedAnim(), nullptr);
    WeightedAnimClips reset{{{a, 5.0f}, {b, 2.0f}}};
    reset.DoReset();
    // A reset leaves one record without a clip and with weight 1, not an empty table.
    ASSERT_EQ(reset.WeightedClips.size(), 1u);
    EXPECT_EQ(reset.WeightedClips[0].Clip, nullptr);
    EXPECT_FLOAT_EQ(reset.WeightedClips[0].Weight, 1.0f);
}

}  // namespace
}  // namespace tolvan
