// The chest screen on its shipped template: entry by rarity, the first tap opening it, the
// contents presented one popup at a time while the loot counts down, and the close after
// the last popup.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/IRewardFlights.h"
#include "economy/RewardChestData.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/ui/RewardChestUi.h"
#include "engine/animation/Animator.h"
#include "support/ScopedPort.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/IUiSounds.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// Records the popups the screen asks for and closes each when told.
class RecordingFlights : public IRewardFlights {
public:
    void HandleItemRewards(const std::vector<RewardData>&) override {}
    void ShowRewardPopup(const RewardData&) override {}
    // Keeps the close callback instead of calling it, so the screen waits until a test closes the
    // popup. There is one slot: a second popup before the close would replace the first callback.
    void ShowChestRewardPopup(const RewardData& reward, engine::Transform*, std::function<void()> onClosed) override {
        shown.push_back(reward.amount);
        pending = std::move(onClosed);
    }
    void HandleEnergyAndExp(const std::vector<RewardData>&, bool) override {}
    void SpawnFlyingRewardIcon(const RewardData&, engine::Vector3, bool, bool, float, float,
                               std::function<void()>) override {}
    void PlayBuffEffectOnPlayer(const engine::Template&) override {}
    // The slot is emptied before the callback runs, so a popup requested from inside the callback
    // is not wiped afterwards. A popup must be open: calling an empty std::function throws.
    void ClosePopup() { std::exchange(pending, nullptr)(); }

    // Amounts of the chest popups only, in the order shown; the other reward calls leave no trace
    // here.
    std::vector<int32_t> shown;
    std::function<void()> pending;
};

class RecordingSounds : public IUiSounds {
public:
    void PlayWindowFadeIn() override {}
    void PlayWindowFadeOut() override {}
    void PlayCurrencyReceived(int32_t) override {}
    // The only sound recorded, so window fades do not disturb a comparison of the jingles.
    void PlayRewardChestSound(RewardChestSound sound) override { played.push_back(sound); }
    void PlayToolUpgrade() override {}
    void PlayAchievementJingle() override {}
    std::vector<RewardChestSound> played;
};

class RewardChestUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        // Runs first, because the registrations below use the front end without a null check.
        ShippedWindowTest::SetUp();
        Chest(61001, RewardChestAnimType::Common);
        auto coins = std::make_shared<CurrencyDesc>();
        coins->id = 50001;
        FrontEnd::Instance()->DesignDB().Register(coins);
    }
    // Returns the registered record so that a test can still change it before the screen is shown,
    // as the gift box test does with its model.
    std::shared_ptr<ChestDesc> Chest(int32_t id, RewardChestAnimType rarity) {
        auto chest = std::make_shared<ChestDesc>();
        chest->id = id;
        chest->ChestAnim = rarity;
        FrontEnd::Instance()->DesignDB().Register(chest);
        return chest;
    }
    // Takes the normal way through the screen queue; the step gives the queue time to show the
    // window. All rewards are the same coins, so the amounts are what tells them apart.
    RewardChestUi* Show(int32_t chestId, std::vector<int32_t> amounts) {
        RewardChestData data;
        data.ChestDescId = chestId;
        auto coins = FrontEnd::Instance()->DesignDB().GetById(50001);
        for (int32_t amount : amounts) data.RewardData.emplace_back(coins, amount);
        RewardChestUi::EnqueueRewardChestScreen(data);
        Step();
        return manager->GetUiElementInstance<RewardChestUi>();
    }
    std::string LootCount(RewardChestUi* window) const { return window->txtLootCount->text(); }

    // The recorders are declared before the ports that point at them and so are destroyed after
    // them.
    RecordingFlights flights;
    RecordingSounds sounds;
    testing::ScopedPort<IRewardFlights> flightsPort{&flights};
    testing::ScopedPort<IUiSounds> soundsPort{&sounds};
};

TEST_F(RewardChestUiTest, ThreeRewardsCountDownOnePopupAtATimeAndTheScreenCloses) {
    RewardChestUi* window = Show(61001, {10, 20, 30});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(LootCount(window), "3");
    Tap(window->tapArea.Get());
    Step(1.0);
    EXPECT_TRUE(flights.shown.empty()) << "the lid takes 1.2 s";
    // Now 1.3 s after the tap, past the lid's 1.2 s, so the first popup is open and the count has
    // already gone from 3 to 2.
    Step(0.3);
    std::vector<std::string> counts{LootCount(window)};
    // Closes the first two popups and leaves the third open. 0.2 s after a close the next one has
    // not come yet; at 0.4 s it has, and the count drops as it appears, not as it closes.
    for (int popup = 0; popup < 2; ++popup) {
        flights.ClosePopup();
        Step(0.2);
        EXPECT_EQ(flights.shown.size(), static_cast<std::size_t>(popup + 1)) << "0.3 s after the popup closed";
        Step(0.2);
        counts.push_back(LootCount(window));
    }
    EXPECT_EQ(flights.shown, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
    // The count is 0, but the last popup is still open and the screen has to wait for it.
    EXPECT_FALSE(window->IsClosing);
    flights.ClosePopup();
    Step(0.4);
    // Depending on how far the closing has got, the window is either still closing or already
    // inactive; both count.
    EXPECT_TRUE(window->IsClosing || !window->gameObject()->activeSelf()) << "after the last popup";
}

TEST_F(RewardChestUiTest, AnEmptyChestClosesRightAfterOpening) {
    RewardChestUi* window = Show(61001, {});
    ASSERT_NE(window, nullptr);
    Tap(window->tapArea.Get());
    // Just past the 1.2 s of the lid: with no reward there is no popup whose close could end the
    // screen, so it must close by itself.
    Step(1.3);
    EXPECT_TRUE(flights.shown.empty());
    EXPECT_TRUE(window->IsClosing || !window->gameObject()->activeSelf());
}

TEST_F(RewardChestUiTest, OnlyTheFirstTapOpensTheChest) {
    RewardChestUi* window = Show(61001, {10, 20});
    ASSERT_NE(window, nullptr);
    Tap(window->tapArea.Get());
    Step(0.5);
    // The lid is still moving at 0.5 s. If this tap restarted the wait, the first popup would come
    // at 0.5 + 1.2 = 1.7 s and be absent at the check, 1.5 s after the first tap. The second
    // reward stays hidden because no popup has been closed.
    Tap(window->tapArea.Get());
    Step(1.0);
    EXPECT_EQ(flights.shown.size(), 1u) << "a second tap starts no second reveal";
}

TEST_F(RewardChestUiTest, RarityChoosesTheEntryAndItsJingle) {
    struct Case {
        int32_t id;
        RewardChestAnimType rarity;
        const char* trigger;
        RewardChestSound sound;
    };
    // The last rarity is cast from a number outside the three named here and must fall back to the
    // common entry and its jingle.
    const Case cases[] = {
        {61002, RewardChestAnimType::Rare, "TriggerStartRare", RewardChestSound::RareAppear},
        {61003, RewardChestAnimType::Uncommon, "TriggerStartUncommon", RewardChestSound::UncommonAppear},
        {61004, RewardChestAnimType::Common, "TriggerStartCommon", RewardChestSound::CommonAppear},
        {61005, static_cast<RewardChestAnimType>(7), "TriggerStartCommon", RewardChestSound::CommonAppear},
    };
    for (const Case& c : cases) {
        Chest(c.id, c.rarity);
        // The recorder lives through all the rounds, so each one starts with an empty list.
        sounds.played.clear();
        RewardChestUi* window = Show(c.id, {1});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ChosenAnimHashStart(), engine::Animator::StringToHash(c.trigger)) << c.id;
        EXPECT_EQ(sounds.played, std::vector<RewardChestSound>{c.sound}) << c.id;
        EXPECT_FALSE(window->Is3DChest());
        EXPECT_TRUE(window->container2DBox->activeSelf());
        // Plays the chest to its end, since the next round shows its own through the same queue.
        // The popup exists only after the lid's 1.2 s, so the step has to come before the close.
        Tap(window->tapArea.Get());
        Step(1.3);
        flights.ClosePopup();
        Step(0.4);
        Step(0.4);
    }
}

TEST_F(RewardChestUiTest, AChestWithAModelShowsTheGiftBoxAndOpensIt) {
    auto chest = Chest(61006, RewardChestAnimType::Common);
    // The model alone makes the chest a 3D one; its rarity is still Common. The animator needs the
    // trigger parameter the screen sets, and with a single state and no transitions nothing in the
    // controller uses the trigger up before the check.
    chest->Model3D = engine::Template(nlohmann::json::parse(R"({
        "name": "GiftBox", "transform": {"$type": "Engine.Transform"},
        "components": [{"$type": "Engine.Animator", "controller": {"name": "GiftBox",
            "parameters": [{"name": "TriggerGiftBoxOpen", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [{"name": "Closed"}]}]}}]})"));
    RewardChestUi* window = Show(61006, {5});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Is3DChest());
    EXPECT_FALSE(window->container2DBox->activeSelf());
    EXPECT_TRUE(window->container3DBox->activeSelf());
    ASSERT_NE(window->ChestModel(), nullptr);
    Tap(window->tapArea.Get());
    // Checked without a step in between: the tap itself sets the trigger.
    EXPECT_TRUE(window->ChestModel()->GetComponent<engine::Animator>()->IsTriggerSet("TriggerGiftBoxOpen"));
}

}  // namespace
}  // namespace tolvan
