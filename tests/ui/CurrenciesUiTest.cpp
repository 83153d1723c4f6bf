// The currency row: bars of the default currencies and of shown prices, counting up once
// the reward icons have landed, temporary bars, changes held back during a level-up, and
// the colour of what the player cannot afford.

#include "ui/hud/CurrenciesUi.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

// Plays wallet changes and reward notifications against a currency row and reads the result back
// from the text, order and colour of its bars. The wallet holds three currencies before the row is
// first created, so the bars start from known balances and 50021 is owned without having a bar.
// Tests either write the wallet directly, which stands for a plain change, or go through Earn,
// which also posts the rise on the event bus. Counting runs on time, so most checks come after Run
// has passed the wait or the count. The last tests drive the counter class alone, without a row.
class CurrenciesUiTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Game::Wallet().SetWalletData({{50001, 200}, {50002, 5}, {50021, 1}});
        display = Catalogue().CurrenciesUi.Instance().Get();
        ASSERT_NE(display, nullptr);
        Step();
    }
    // A null result means that no bar is registered for the id, so the return value of the lookup
    // is not needed.
    CurrencyBarUi* Bar(int descId) {
        CurrencyBarUi* bar = nullptr;
        display->TryFindCurrencyBar(descId, bar);
        return bar;
    }
    static std::string Text(CurrencyBarUi* bar) { return bar->currencyAmount->text(); }
    // The server's balance after a reward; the reward handling reports the rise.
    void Earn(int descId, int delta, int rewardEffect = -1, bool levelUp = false) {
        // The old balance has to be read before the wallet is written: with 200 held and a delta
        // of 50, both the wallet and the notification carry 250.
        const int amount = Game::Wallet().GetAmount(descId) + delta;
        Game::Wallet().UpdateCurrency({descId, amount});
        CurrencyChangeNotification change{delta, {descId, amount}};
        change.RewardEffectDataDescId = rewardEffect;
        change.LevelUp = levelUp;
        // Posted after the wallet write, so listeners find the new balance already in place. The
        // write alone must not move the text of a rise; the tests still read 200 while the wallet
        // holds 250.
        Game::EventBus().Post(TolvanEvent::OnCurrencyUpdated, change);
    }
    // Reads the children of the row itself rather than the registered bars, so temporary bars
    // count too. Every child must carry a CurrencyBarUi, as the component is used unchecked.
    std::vector<int> RowOrder() {
        std::vector<int> ids;
        for (int i = 0; i < display->currenciesRoot->childCount(); ++i) {
            ids.push_back(display->currenciesRoot->GetChild(i)->gameObject()->GetComponent<CurrencyBarUi>()->DescId());
        }
        return ids;
    }
    CurrenciesUi* display = nullptr;
};

TEST_F(CurrenciesUiTest, ShowsTheDefaultCurrenciesFromTheWalletInPlaceOfTheArtsChildren) {
    EXPECT_THAT(RowOrder(), ElementsAre(50001, 50002));
    EXPECT_EQ(Text(Bar(50001)), "200");
    EXPECT_EQ(Text(Bar(50002)), "5");
}

TEST_F(CurrenciesUiTest, AnIncreaseCountsUpOnlyAfterTheIconsLandAndParallelStepsEndAtTheSum) {
    Earn(50001, 50);
    // At 2.2 s the first reward is still waiting. The second is earned at 2.4 s and so waits well
    // past the midway check at 2.9 s, where the first count has begun. By 5.9 s both have ended,
    // at 200 + 50 + 30 = 280.
    Run(2.2);
    EXPECT_EQ(Text(Bar(50001)), "200");
    Run(0.2);
    Earn(50001, 30);
    Run(0.5);
    const int midway = std::stoi(Text(Bar(50001)));
    EXPECT_GT(midway, 200);
    EXPECT_LT(midway, 280);
    Run(3.0);
    EXPECT_EQ(Text(Bar(50001)), "280");
}

TEST_F(CurrenciesUiTest, ADelayedBonusRewardCountsAfterThreePointThreeSeconds) {
    // The third argument sets the reward effect to 0 instead of the default -1, and that selects
    // the longer wait: still 5 after 3.2 s, when a default reward would already be counting, and
    // 15 by 4.7 s.
    Earn(50002, 10, 0);
    Run(3.2);
    EXPECT_EQ(Text(Bar(50002)), "5");
    Run(1.5);
    EXPECT_EQ(Text(Bar(50002)), "15");
}

TEST_F(CurrenciesUiTest, ADecreaseShowsAtOnce) {
    // No notification is posted here; for a fall the wallet write and one step are enough.
    Game::Wallet().UpdateCurrency({50001, 150});
    Step();
    EXPECT_EQ(Text(Bar(50001)), "150");
}

TEST_F(CurrenciesUiTest, ACurrencyWithoutABarCountsOnATemporaryBarThatVanishes) {
    Earn(50021, 4);
    Run(2.4);
    CurrencyBarUi* temporary = nullptr;
    // The bar has to be searched among the children, since the lookup by id does not return it.
    for (int i = 0; i < display->currenciesRoot->childCount(); ++i) {
        auto* bar = display->currenciesRoot->GetChild(i)->gameObject()->GetComponent<CurrencyBarUi>();
        if (bar->DescId() == 50021) temporary = bar;
    }
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(Bar(50021), nullptr) << "a temporary bar is not registered";
    // The handle turns false once the bar is destroyed, which a raw pointer could not show.
    const engine::Handle<CurrencyBarUi> alive(temporary);
    Run(1.5);
    EXPECT_FALSE(alive) << "the bar vanishes when its count ends";
}

TEST_F(CurrenciesUiTest, ADecreaseWithoutABarVanishesAfterThreeSecondsAndSkipTimersMakeNone) {
    // The balance falls from 1 to 0, so a third child joins the two default bars. It is still
    // there after 2.8 s and gone after 3.4 s.
    Game::Wallet().UpdateCurrency({50021, 0});
    Step();
    ASSERT_EQ(display->currenciesRoot->childCount(), 3);
    Run(2.8);
    EXPECT_EQ(display->currenciesRoot->childCount(), 3);
    Run(0.6);
    EXPECT_EQ(display->currenciesRoot->childCount(), 2);
    // Starts 50025 at a balance of 0, so Earn raises it to 3. Neither change may leave a third
    // child in the row.
    Game::Wallet().UpdateCurrency({50025, 0});
    Earn(50025, 3);
    Run(3.0);
    EXPECT_EQ(display->currenciesRoot->childCount(), 2);
}

TEST_F(CurrenciesUiTest, ChangesWithALevelUpWaitForTheLevelUpScreen) {
    Earn(50001, 10, -1, true);
    Earn(50001, 5, -1, true);
    // Four seconds would be enough for an ordinary reward to wait and count, so an unchanged 200
    // shows that both changes are held. Their release adds 10 + 5 after the usual wait.
    Run(4.0);
    EXPECT_EQ(Text(Bar(50001)), "200");
    display->HandleLevelUpCurrencies();
    Run(4.0);
    EXPECT_EQ(Text(Bar(50001)), "215");
}

// The amount colour marks what the shown price needs more of than the wallet holds.
TEST_F(CurrenciesUiTest, ALackingCurrencyTurnsTheLackingColourAndALaterPriceRestoresIt) {
    // Must be set before a price is shown, because the price is what applies the colour.
    FrontEnd::Instance()->VisualDB().UiColorDefinitions.Generic.CurrencyLacking = engine::Color(0.9f, 0.1f, 0.1f, 1.0f);
    const engine::Color own = Bar(50001)->AmountDefaultColor;
    // 250 is more than the 200 in the wallet, so the bar of 50001 is marked.
    const Price price = Price::CreatePrice(50001, 250);
    display->SetProductPrice(&price);
    EXPECT_EQ(Bar(50001)->currencyAmount->color(), engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    // Guards the last check: if the two colours were equal, a restored colour could not be told
    // from a lacking one.
    EXPECT_NE(engine::Color(0.9f, 0.1f, 0.1f, 1.0f), own);
    // One of 50002 is covered by the 5 held, and the new price no longer asks for 50001 at all, so
    // that bar gets its own colour back.
    const Price gems = Price::CreatePrice(50002, 1);
    display->SetProductPrice(&gems);
    EXPECT_EQ(Bar(50001)->currencyAmount->color(), own);
}

TEST_F(CurrenciesUiTest, APriceCurrencyGetsABarAtTheEndThatLeavesWhenThePriceGoes) {
    const Price price = Price::CreatePrice(50021, 1);
    display->SetProductPrice(&price);
    EXPECT_THAT(RowOrder(), ElementsAre(50001, 50002, 50021));
    display->SetProductPrices({});
    EXPECT_THAT(RowOrder(), ElementsAre(50001, 50002)) << "it leaves the layout at once";
}

TEST_F(CurrenciesUiTest, AWalletResetDropsPriceBarsAndMakesFreshOnesForThePriceStillSet) {
    const Price price = Price::CreatePrice(50021, 1);
    display->SetProductPrice(&price);
    // Kept for its address alone; it must not be dereferenced after the reset.
    CurrencyBarUi* old = Bar(50021);
    Game::Wallet().SetWalletData({{50001, 300}, {50002, 5}, {50021, 1}});
    ASSERT_NE(Bar(50021), nullptr);
    EXPECT_NE(Bar(50021), old);
    // A reset does not wait for reward icons: 300 shows after 1.5 s, when a reward would still be
    // waiting.
    Run(1.5);
    EXPECT_EQ(Text(Bar(50001)), "300");
}

TEST_F(CurrenciesUiTest, AddingADefaultCurrencyTwiceKeepsTheOrder) {
    display->AddDefaultCurrency(50021);
    // 50001 is already in the list, so this call neither adds it again nor moves it to the end.
    display->AddDefaultCurrency(50001);
    EXPECT_THAT(display->DefaultCurrencies(), ElementsAre(50001, 50002, 50021));
    EXPECT_THAT(RowOrder(), ElementsAre(50001, 50002, 50021));
}

class AnimatedCounterTest : public engine::testing::EngineTest {};

TEST_F(AnimatedCounterTest, SmallStepsCountLinearlyLargeOnesEaseAndTheEndPostsOnce) {
    // Steps run for one second, and 10 is the largest step that still counts linearly.
    AnimatedCounter counter(1.0f, 10);
    counter.ResetCounter(100);
    int finished = 0;
    counter.OnCounterFinished.Subscribe(Delegate<>([&finished] { ++finished; }));
    counter.AddPackage(CounterPackage(10, engine::Time::realtimeSinceStartup()));
    // Half of the second has passed, so the step of 10 gives 5 on top of the 100.
    Step(0.5);
    counter.Update();
    EXPECT_NEAR(counter.CurrentValue, 105, 1) << "a step of exactly the threshold counts linearly";
    counter.AddPackage(CounterPackage(100, engine::Time::realtimeSinceStartup()));
    // The small step is now 0.7 s old and gives 7. The large one is 0.2 s old and gives 100 * (1 -
    // 2^(-10 * 0.2)) = 75. Packages run on their own clocks and their shares add up.
    Step(0.2);
    counter.Update();
    EXPECT_NEAR(counter.CurrentValue, 100 + 7 + 75, 2) << "ease-out: 1 - 2^-2 of the large step";
    // The small step ended at 1.0 s, but the large one is only 0.7 s old; the finish event waits
    // for the last package.
    Step(0.5);
    counter.Update();
    EXPECT_EQ(finished, 0);
    Step(0.5);
    counter.Update();
    EXPECT_EQ(counter.CurrentValue, 210);
    EXPECT_EQ(finished, 1);
    // With no package left, another update neither changes the value nor posts the event again.
    counter.Update();
    EXPECT_FALSE(counter.ValueChangedSinceLastUpdate);
}

}  // namespace
}  // namespace tolvan
