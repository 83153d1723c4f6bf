// Farm buffs: which of the server's buffs still run against the server clock, by type and
// summed magnitude, and how a buff's duration and description read.

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "production/FarmBuffs.h"
#include "production/ProductionFixture.h"
#include "production/records/FarmBuffDesc.h"
#include "protocol/DescAmountModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/hud/FarmBuffUiHud.h"
#include "support/LocaTables.h"

namespace tolvan {
namespace {

using protocol::FarmBuffModule;

// Feeds server responses into FarmBuffs and checks what still counts as running, how strong it is
// and how it reads. Start times are set relative to Now(), so each case fixes how much of a buff's
// duration is left. Most tests use the fixture's own FarmBuffs, while the head-up row reads the
// shared one behind Game and rebuilds on a posted event, so there the update has to come before
// the event. All times are in milliseconds, held in 64 bits.
constexpr int64_t kHour = 3'600'000;

class FarmBuffsTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        Record<FarmBuffDesc>(2401, R"({"type": 0, "magnitude": 10, "duration": 2})");
        Record<FarmBuffDesc>(2402, R"({"type": 0, "magnitude": 15, "duration": 2})");
        Record<FarmBuffDesc>(2403, R"({"type": 2, "magnitude": 25, "duration": 600, "locaDescription": "buff.coins"})");
    }
    void TearDown() override {
        // The sources are put back before the instance is reset, so the table one test installs
        // does not reach the next.
        Loca::SetSources(LocaSources::Default());
        Loca::ResetInstance();
        ProductionFixture::TearDown();
    }
    // Separate from Game::FarmBuffs(), so updates made here do not touch shared state and need no
    // clean-up.
    FarmBuffs buffs;
};

TEST_F(FarmBuffsTest, ABuffRunsUntilItsStartPlusItsHours) {
    const struct {
        const char* name;
        int64_t startedAgo;
        bool active;
    } cases[] = {
        {"a second before its end", 2 * kHour - 1'000, true},
        {"at its end", 2 * kHour, false},
        {"long over", 5 * kHour, false},
        {"just started", 0, true},
    };
    // The end itself is excluded: started 7,199,000 ms ago, a two-hour buff runs; started
    // 7,200,000 ms ago, it does not. `active` keeps its one entry in every case, because it holds
    // what the server sent and the end is only applied when ActiveBuffs() or isBuffTypeActive() is
    // asked.
    for (const auto& c : cases) {
        buffs.Update(protocol::FarmBuffResponseModule({FarmBuffModule(2401, Now() - c.startedAgo)}, {}));
        EXPECT_EQ(buffs.ActiveBuffs().size(), c.active ? 1u : 0u) << c.name;
        EXPECT_EQ(buffs.isBuffTypeActive(FarmBuffType::EXTRA_CROP), c.active) << c.name;
        EXPECT_EQ(buffs.active.size(), 1u) << c.name;
    }
}

TEST_F(FarmBuffsTest, ABuffLongerThan596HoursKeepsItsWholeDurationInsteadOfWrapping) {
    const auto desc = FrontEnd::Instance()->DesignDB().GetById<FarmBuffDesc>(2403);
    // 600 hours are 2,160,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer holds,
    // so the multiplication has to be done in 64 bits.
    EXPECT_EQ(desc->DurationInMs(), 600 * kHour);
    // One hour is left. A duration wrapped to 32 bits would be negative and put the end before the
    // start, so the buff would count as over.
    buffs.Update(protocol::FarmBuffResponseModule({FarmBuffModule(2403, Now() - 599 * kHour)}, {}));
    EXPECT_TRUE(buffs.isBuffTypeActive(FarmBuffType::ORDERBOARD_COINS));
    FarmBuffDesc fits;
    // The last whole hour count whose milliseconds still fit 32 bits; 597 hours would be
    // 2,149,200,000.
    fits.duration = 596;
    EXPECT_EQ(fits.DurationInMs(), int64_t{2'145'600'000});
}

TEST_F(FarmBuffsTest, MagnitudesOfOneTypeAddUpAndUnknownBuffsAreLeftOutWithAnError) {
    // The unknown id stands between two known ones, so the test also shows that the entry after it
    // is still taken.
    buffs.Update(protocol::FarmBuffResponseModule(
        {FarmBuffModule(2401, Now()), FarmBuffModule(9999, Now()), FarmBuffModule(2402, Now())}, {}));
    // 10 and 15 percent add up to 25, returned as the fraction 0.25. A type with no running buff
    // gives 0.
    EXPECT_FLOAT_EQ(buffs.GetMagnitude(FarmBuffType::EXTRA_CROP), 0.25f);
    EXPECT_FLOAT_EQ(buffs.GetMagnitude(FarmBuffType::REDUCE_PRODUCTION_TIME), 0.0f);
    EXPECT_FALSE(buffs.isBuffTypeActive(FarmBuffType::ORDERBOARD_COINS));
    ASSERT_EQ(buffs.ActiveBuffs().size(), 2u);
    EXPECT_TRUE(log.AnyContains("Invalid FarmBuffDesc with descId '9999' sent by server"));
}

TEST_F(FarmBuffsTest, AStoredBuffListedTwiceCountsItsLastAmountAndSaysSo) {
    buffs.Update(protocol::FarmBuffResponseModule(
        {}, {protocol::DescAmountModule(2401, 3), protocol::DescAmountModule(2402, 1), protocol::DescAmountModule(2401, 5)}));
    // The later 5 replaces the 3; the amounts are not summed to 8. The two entries for 2401 are
    // not neighbours, so duplicates are found across the whole list.
    EXPECT_EQ(buffs.StoredBuffs.at(2401), 5);
    EXPECT_EQ(buffs.StoredBuffs.at(2402), 1);
    EXPECT_TRUE(log.AnyContains("FarmBuffs: 1 duplicate entry in one list (first: stored buff 2401); keeping the last of each"));
}

TEST_F(FarmBuffsTest, TheDescriptionShowsTheMagnitudeInPercent) {
    testing::UseEnglishTable({StringPair("buff.coins", "{amount} more coins", false)});
    // The text has no percent sign of its own, so the value put in for {amount} has to bring it.
    EXPECT_EQ(FrontEnd::Instance()->DesignDB().GetById<FarmBuffDesc>(2403)->Description(), "25% more coins");
}

// The head-up row rebuilds on the buff message: an icon per running buff, made once and
// reused, the rest hidden, and the row itself hidden without a running buff.
TEST_F(FarmBuffsTest, TheHudRowShowsOneReusedIconPerRunningBuff) {
    auto* hudObject = engine::GameObject::Create("FarmBuffUiHud");
    auto* hud = hudObject->AddComponent<FarmBuffUiHud>();
    // The row is a child of the object carrying the component, so hiding the row leaves the
    // component's own object active and able to show it again.
    hud->root = dynamic_cast<engine::RectTransform*>(
        engine::GameObject::CreateWithRectTransform("Row", hudObject->transform())->transform());
    const struct {
        const char* name;
        std::vector<FarmBuffModule> buffs;
        std::size_t shown;
        std::size_t made;
        bool rowShown;
    } cases[] = {
        {"two running", {FarmBuffModule(2401, Now()), FarmBuffModule(2403, Now())}, 2, 2, true},
        {"one ran out", {FarmBuffModule(2402, Now() - 3 * kHour), FarmBuffModule(2403, Now())}, 1, 2, true},
        {"none", {}, 0, 2, false},
    };
    // The rounds build on each other through the cached icons. In the second, 2402 started three
    // hours ago with a duration of two, so one icon is shown while two stay cached; the third
    // hides both and the row, and still discards neither.
    for (const auto& c : cases) {
        Game::FarmBuffs().Update(protocol::FarmBuffResponseModule(c.buffs, {}));
        Game::EventBus().Post<TolvanEvent::OnFarmBuffUpdate>();
        std::size_t shown = 0;
        for (const auto& icon : hud->CachedIcons())
            if (icon && icon->gameObject()->activeSelf()) ++shown;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(hud->CachedIcons().size(), c.made) << c.name;
        EXPECT_EQ(hud->root->gameObject()->activeSelf(), c.rowShown) << c.name;
    }
    engine::Object::Destroy(hudObject);
    // Destroy takes effect with the frame, so one is run before the shared buffs are emptied for
    // later tests.
    player.RunFrames(1);
    Game::FarmBuffs().Update(protocol::FarmBuffResponseModule({}, {}));
}

}  // namespace
}  // namespace tolvan
