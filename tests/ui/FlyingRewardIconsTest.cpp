// Flying reward icons: how an amount is split over the icons, the bounce and the flight, the
// arrival callback, the delayed spawn of reward-effect records and the amount text.

#include "ui/icons/FlyingElementEffect.h"

#include <gtest/gtest.h>

#include "engine/app/Log.h"
#include "support/LogCapture.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

// Two plain tests call static helpers without a scene, and the others spawn icons through a
// fixture and move simulated time forward with Run. The fixture finds icons by walking the
// children of the manager's effects transform, so a test sees just the icons that still exist
// there. The time checks sit on both sides of each phase change, so a bounce or flight that is too
// short or too long fails. The arrival callback raises a counter captured by reference, which also
// shows when it did not run.
TEST(FlyingElementEffectSplit, AmountsAddUpOverAtMostFifteenIcons) {
    struct Case {
        int amount;
        bool split;
        std::vector<int> icons;
    };
    const auto runs = [](int first, int firstCount, int rest, int restCount) {
        // The parentheses pick the count-and-value constructor: runs(67, 10, 66, 5) is ten icons
        // of 67, then five of 66, and 670 + 330 = 1000.
        std::vector<int> icons(static_cast<std::size_t>(firstCount), first);
        icons.insert(icons.end(), static_cast<std::size_t>(restCount), rest);
        return icons;
    };
    // 20 over 15 icons gives 1 each with 5 left over, and the leftovers go one by one to the first
    // icons.
    const std::vector<int> twenty = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> thirtyOne = {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Zero and negative amounts give no icons at all, and without splitting a single icon carries
    // the whole amount.
    const Case cases[] = {
        {7, true, std::vector<int>(7, 1)},
        {20, true, twenty},
        {30, true, std::vector<int>(15, 2)},
        {31, true, thirtyOne},
        {1000, true, runs(67, 10, 66, 5)},
        {0, true, {}},
        {-4, true, {}},
        {20, false, {20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlyingElementEffect::SplitAmounts(c.amount, c.split), c.icons) << c.amount << " split " << c.split;
    }
}

TEST(FlyingItemUiText, OneShowsNoNumberOthersASign) {
    EXPECT_EQ(FlyingItemUi::AmountText(1), "");
    EXPECT_EQ(FlyingItemUi::AmountText(5), "+5");
    // Only amounts above zero take the plus, so zero shows a minus.
    EXPECT_EQ(FlyingItemUi::AmountText(0), "-0");
    EXPECT_EQ(FlyingItemUi::AmountText(-3), "-3");
}

class FlyingIconsTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The $path entries bind the component's fields to the children by name, so a renamed
        // child must be renamed here too.
        templates["MiscElements.FlyingItemUi"] = {
            {"name", "FlyingItemUi"},
            {"components",
             {{{"$type", "Tolvan.FlyingItemUi"},
               {"iconItem", {{"$path", "Icon"}}},
               {"iconTransform", {{"$path", "Icon"}}},
               {"txtAmount", {{"$path", "Amount"}}}}}},
            {"children",
             {{{"name", "Icon"}, {"components", {{{"$type", "Engine.Image"}}}}},
              {{"name", "Amount"}, {"components", {{{"$type", "Engine.Text"}}}}}}}};
    }
    std::vector<FlyingItemUi*> Icons() const {
        std::vector<FlyingItemUi*> icons;
        engine::Transform* effects = manager->EffectsTransform();
        for (int i = 0; i < effects->childCount(); ++i) {
            // Children without the component are skipped, and the result keeps sibling order, so
            // index 0 is the first icon.
            if (auto* icon = effects->GetChild(i)->gameObject()->GetComponent<FlyingItemUi>()) icons.push_back(icon);
        }
        return icons;
    }
    // An effectDescId of -1 spawns at once, while 0 already counts as an id and takes the delayed
    // path.
    void Spawn(int amount, int effectDescId, std::function<void()> arrived) {
        FlyingElementEffect::SpawnFlyingItemUi({}, amount, effectDescId, origin, destination, true, true, 1.0f,
                                               FlyingItemUi::DefaultBounceDistanceFactor, std::move(arrived));
    }
    const engine::Vector2 origin{400.0f, 300.0f};
    const engine::Vector2 destination{1700.0f, 1000.0f};
};

TEST_F(FlyingIconsTest, IconsBounceThenFlyAndEachCallsBackOnArrivalAtTheDestination) {
    int arrived = 0;
    std::vector<engine::Vector3> arrivals;
    Spawn(20, -1, [&] {
        ++arrived;
        // An icon that neither bounces nor flies has arrived but is not destroyed yet, so its
        // final position can still be read here.
        for (FlyingItemUi* icon : Icons())
            if (!icon->IsFlying() && !icon->IsBouncing()) arrivals.push_back(icon->transform()->position());
    });
    ASSERT_EQ(Icons().size(), 15u);
    EXPECT_EQ(Icons()[0]->txtAmount->text(), "+2");
    // The fifteenth icon carries 1 of the 20, and an amount of 1 shows no number.
    EXPECT_EQ(Icons()[14]->txtAmount->text(), "");
    Run(1.4);
    EXPECT_TRUE(Icons()[0]->IsBouncing());
    Run(0.2);
    EXPECT_TRUE(Icons()[0]->IsFlying()) << "the bounce lasts 1.5 s";
    // Now 2.2 s have passed, just short of 1.5 + 0.8 = 2.3 s; the next run ends at 2.5 s, past it.
    Run(0.6);
    EXPECT_EQ(arrived, 0) << "the flight lasts 0.8 s";
    Run(0.3);
    EXPECT_EQ(arrived, 15);
    ASSERT_FALSE(arrivals.empty());
    EXPECT_NEAR(arrivals.back().x, destination.x, 0.5f);
    EXPECT_NEAR(arrivals.back().y, destination.y, 0.5f);
    Step();
    EXPECT_TRUE(Icons().empty()) << "arrived icons destroy themselves";
}

TEST_F(FlyingIconsTest, NothingToSplitSpawnsNothingAndNeverCallsBack) {
    int arrived = 0;
    Spawn(0, -1, [&] { ++arrived; });
    EXPECT_TRUE(Icons().empty());
    // Longer than the 2.3 s a bounce and flight take, so a late callback would be counted.
    Run(3.0);
    EXPECT_EQ(arrived, 0);
}

TEST_F(FlyingIconsTest, ARewardEffectIdDelaysBySecondEvenWhenTheRecordIsMissing) {
    testing::LogCapture log;
    int arrived = 0;
    Spawn(3, 0, [&] { ++arrived; });
    EXPECT_TRUE(Icons().empty());
    Run(1.0);
    EXPECT_EQ(Icons().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "SpawnFlyingItem: Received invalid rewardEffectDataDescId: 0 - Null or not an "
                             "IRewardEffectData. FIXME!"));
    // This reaches 3.1 s, before the 1.0 + 2.3 = 3.3 s at which delayed icons arrive.
    Run(2.1);
    EXPECT_EQ(arrived, 0);
    Run(0.4);
    EXPECT_EQ(arrived, 3) << "about 3.3 s after the spawn";
}

TEST_F(FlyingIconsTest, ASceneChangeEndsFlyingIconsWithoutCallback) {
    int arrived = 0;
    Spawn(4, -1, [&] { ++arrived; });
    Run(1.0);
    // The icons are still bouncing at 1.0 s, and the run after this goes beyond their normal
    // arrival time.
    manager->Dispose();
    Run(2.0);
    EXPECT_EQ(arrived, 0);
}

}  // namespace
}  // namespace tolvan
