// Construction bubbles: the progress bar and its time, the premium buy and its price
// colour, resource rows, and which plot's bubble is shown.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "BubbleTestSupport.h"
#include "ConstructionBubbleTemplates.h"
#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "economy/ui/ShopUi.h"
#include "engine/ui/Slider.h"
#include "net/time/TimeFormatter.h"
#include "ui/bubbles/ConstructionBubbleBehaviour.h"
#include "ui/bubbles/ConstructionBubbleBuyUi.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleResourceUi.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/bubbles/PlotBubbleBehaviour.h"
#include "world/scene/LevelController.h"

namespace tolvan::testing {
namespace {

using engine::Vector3;

// Builds construction bubbles and their parts, from templates in memory or by hand, and checks
// what they show and report. A bubble is made for a view, with a behaviour object that governs
// when it appears, or with none when just the button matters. A buy compares the price with the
// premium currency in the global wallet and either calls back with the price or leads to the shop.
// Where a test posts an event, it takes a step before checking the result.
class ConstructionBubblesTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        // A bubble makes its buy button from this template, so it has to be registered before
        // CreateBuyButton is called.
        templates["Bubbles.ConstructionBubbleBuyUi"] = BuyTemplate();
        Game::Wallet().SetWalletData({DescAmount(Wallet::HardCurrencyDescId, 10)});
    }
    // The behaviour is moved into the bubble, so a test that needs it afterwards keeps its own
    // shared_ptr. It may be null.
    ConstructionBubbleUi* MakeBubble(ObjView* owner, std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour) {
        auto* bubble = manager->CreateChildWithFade<ConstructionBubbleUi>(engine::Template(BubbleOfTemplate()));
        bubble->Init(std::move(behaviour), owner);
        return bubble;
    }
    // The callback keeps a reference to reported, so the vector must live as long as a buy can be
    // requested.
    ConstructionBubbleBuyUi* MakeBuy(ConstructionBubbleUi* bubble, std::vector<int>& reported) {
        bubble->CreateBuyButton([&reported](int32_t price) { reported.push_back(price); }, true);
        return bubble->BuyUi();
    }
};

TEST_F(ConstructionBubblesTest, ThePriceColourFollowsThePremiumCurrencyWithoutANewPrice) {
    std::vector<int> reported;
    ConstructionBubbleBuyUi* buy = MakeBuy(MakeBubble(MakeView("Site", Vector3()), nullptr), reported);
    ASSERT_NE(buy, nullptr);
    buy->SetPrice(15);
    EXPECT_EQ(buy->BuyPriceText->text(), "15");
    EXPECT_EQ(buy->BuyPriceText->color(), buy->CantAffordColor);
    // At 10 premium the price of 15 is out of reach; at 20 the colour has to turn although
    // SetPrice is not called again.
    Game::Wallet().SetWalletData({DescAmount(Wallet::HardCurrencyDescId, 20)});
    Game::EventBus().Post(TolvanEvent::OnCurrencyUpdated,
                          CurrencyChangeNotification{10, DescAmount(Wallet::HardCurrencyDescId, 20)});
    Step();
    EXPECT_EQ(buy->BuyPriceText->color(), buy->CanAffordColor);
    EXPECT_EQ(buy->BuyPriceText->text(), "15");
}

TEST_F(ConstructionBubblesTest, BuyingWithTooLittleLeadsToTheShopAndWithEnoughReportsThePrice) {
    struct Case {
        int premium;
        bool reported;
        bool stillShown;
        int shopOpened;
    };
    // Against the price of 15, a stock of 10 reports nothing, leaves the button shown and turns
    // the shop to Gems; 20 reports 15 and hides the button.
    for (const Case& c : {Case{10, false, true, 1}, Case{20, true, false, 0}}) {
        SCOPED_TRACE(c.premium);
        Game::Wallet().SetWalletData({DescAmount(Wallet::HardCurrencyDescId, c.premium)});
        // The shop reached turns to its premium tab.
        ShopUi::currentShopType = ShopType::Coins;
        std::vector<int> reported;
        ConstructionBubbleBuyUi* buy = MakeBuy(MakeBubble(MakeView("Plot", Vector3()), nullptr), reported);
        buy->SetPrice(15);
        buy->RequestBuy();
        EXPECT_EQ(reported.empty(), !c.reported);
        if (c.reported) EXPECT_EQ(reported, std::vector<int>{15});
        EXPECT_EQ(buy->IsShown(), c.stillShown);
        EXPECT_EQ(ShopUi::currentShopType == ShopType::Gems ? 1 : 0, c.shopOpened);
        ShopUi::currentShopType = ShopType::Gems;
    }
}

TEST_F(ConstructionBubblesTest, ASecondBuyButtonRequestKeepsTheFirstCallbackAndPriceReadsZeroWithoutOne) {
    ConstructionBubbleUi* bubble = MakeBubble(MakeView("Site", Vector3()), nullptr);
    EXPECT_EQ(bubble->GetBuyPriceInHc(), 0);
    bubble->SetBuyPriceInHc(5);  // no button: nothing
    std::vector<int> first, second;
    bubble->CreateBuyButton([&first](int32_t p) { first.push_back(p); }, false);
    EXPECT_FALSE(bubble->BuyUi()->IsShown());
    // The second request changes the visibility but not the callback: the button now shows, yet
    // the buy below still reports to first.
    bubble->CreateBuyButton([&second](int32_t p) { second.push_back(p); }, true);
    EXPECT_TRUE(bubble->BuyUi()->IsShown());
    bubble->SetBuyPriceInHc(4);
    bubble->BuyUi()->RequestBuy();
    EXPECT_EQ(first, std::vector<int>{4});
    EXPECT_TRUE(second.empty());
}

TEST_F(ConstructionBubblesTest, TheTimeTextChangesOncePerSecondAndTheSliderOnlyForHalfAPercent) {
    auto* bar = engine::GameObject::CreateWithRectTransform("Bar")->AddComponent<ConstructionBubbleProgressBar>();
    bar->ProgressionSlider = bar->gameObject()->AddComponent<engine::Slider>();
    bar->TimeText = engine::GameObject::CreateWithRectTransform("Time")->AddComponent<TolvanText>();
    struct Step {
        int64_t remaining;
        float percentage;
        int64_t shownTime;
        float slider;
        int64_t marker;
    };
    // The marker is the remaining time rounded up to a whole second: 12345 and 12100 both give
    // 13000, so the text stays, while 11999 gives 12000 and it is written anew. The slider
    // compares with the value it shows, not the last one passed in: 0.504 is 0.004 away and
    // ignored, 0.506 is 0.006 from 0.500 and taken, 0.507 is 0.001 away and ignored.
    const std::vector<Step> steps = {
        {12345, 0.500f, 12345, 0.500f, 13000},
        {12100, 0.504f, 12345, 0.500f, 13000},  // neither changes enough
        {11999, 0.506f, 11999, 0.506f, 12000},
        {11500, 0.507f, 11999, 0.506f, 12000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.remaining);
        bar->UpdateTimer(s.remaining, s.percentage);
        EXPECT_EQ(bar->TimeText->text(), TimeFormatter::FormatTimeString(s.shownTime, true));
        EXPECT_FLOAT_EQ(bar->ProgressionSlider->value(), s.slider);
        EXPECT_EQ(bar->CurrentShownTimeWithSecondsPrecision(), s.marker);
    }
}

TEST_F(ConstructionBubblesTest, AResourceRowShowsHaveInTheColourOfWhetherItIsEnough) {
    auto* row = engine::GameObject::CreateWithRectTransform("Row")->AddComponent<ConstructionBubbleResourceUi>();
    row->TextHave = engine::GameObject::CreateWithRectTransform("Have")->AddComponent<TolvanText>();
    row->TextNeed = engine::GameObject::CreateWithRectTransform("Need")->AddComponent<TolvanText>();
    row->SetContent(3, 5);
    EXPECT_EQ(row->TextHave->text(), "3");
    EXPECT_EQ(row->TextHave->color(), row->IncompleteColor);
    EXPECT_EQ(row->TextNeed->text(), "/5");
    row->SetContent(5, 5);
    EXPECT_EQ(row->TextHave->color(), row->CompleteColor);
}

TEST_F(ConstructionBubblesTest, ABubbleWithoutAnAnimationLeavesTheScreenWhenHiddenSoItsButtonTakesNoTap) {
    std::vector<int> reported;
    ConstructionBubbleUi* bubble = MakeBubble(MakeView("Plot", Vector3()), nullptr);
    ASSERT_NE(MakeBuy(bubble, reported), nullptr);
    ASSERT_EQ(bubble->GetComponent<engine::Animator>(), nullptr);
    bubble->Hide();
    // No step runs after Hide, so the object has to be switched off at once. The button is checked
    // through activeInHierarchy because its own active flag may stay set when just the bubble is
    // switched off.
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->BuyUi()->gameObject()->activeInHierarchy());
    bubble->Show();
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->IsShown());
}

TEST_F(ConstructionBubblesTest, TappingASecondGrowingPlotHidesTheFirstPlotsBubble) {
    ConstructionBubbleUi* first = MakeBubble(MakeView("Plot1", Vector3()), std::make_shared<PlotBubbleBehaviour>(true));
    ConstructionBubbleUi* second =
        MakeBubble(MakeView("Plot2", Vector3(1, 0, 0)), std::make_shared<PlotBubbleBehaviour>(true));
    first->Show();
    Game::EventBus().Post(TolvanEvent::PlotBubbleShow, first);
    Step();
    EXPECT_TRUE(first->IsShown());
    second->Show();
    // The event carries the bubble that was tapped; by the next step the one shown before must
    // have given way to it.
    Game::EventBus().Post(TolvanEvent::PlotBubbleShow, second);
    Step();
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->IsShown());
}

TEST_F(ConstructionBubblesTest, ASiteBubbleShowsOverItsSiteAndGoesFiveSecondsAfterTheSite) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
    Game::LevelController() = engine::Handle<LevelController>(level);
    ObjView* site = MakeView("Site", Vector3(2, 1, 0));
    auto behaviour = std::make_shared<ConstructionBubbleBehaviour>(nullptr, site);
    ConstructionBubbleUi* bubble = MakeBubble(site, behaviour);
    // The handle turns false once the bubble is destroyed, which a raw pointer could not tell.
    const engine::Handle<ConstructionBubbleUi> alive(bubble);
    bubble->SetIsDone(true);
    EXPECT_TRUE(bubble->DoneIcon->activeSelf());
    Step();
    EXPECT_TRUE(bubble->IsShown());
    const Vector3 over = ScreenOf(site->transform()->position() + Vector3(0, behaviour->ObjectHeight(), 0));
    EXPECT_NEAR(bubble->transform()->position().x, over.x, 0.5f);
    EXPECT_NEAR(bubble->transform()->position().y, over.y, 0.5f);
    engine::Object::Destroy(site->gameObject());
    Step();
    Step();
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_TRUE(behaviour->IsDead());
    // 4.5 and then 1.0 seconds put the checks on either side of the five-second delay: the hidden
    // bubble still exists at the first and is gone by 5.5.
    Run(4.5);
    EXPECT_TRUE(alive);
    Run(1.0);
    EXPECT_FALSE(alive);
    // The handle sits in the global Game, so it is cleared for the tests that follow.
    Game::LevelController() = {};
}

}  // namespace
}  // namespace tolvan::testing
