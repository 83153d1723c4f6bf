// The small popups: the energy refill (free, for gems, or the gems shop), the new-day
// overlay's energy line, the level-required texts, the one-button message and the quick
// transition.

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "engine/scene/GameObject.h"
#include "protocol/EnergyRefillRequestModule.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "ui/popups/LevelRequiredPopup.h"
#include "ui/popups/NewDayUi.h"
#include "ui/PopupTestSupport.h"
#include "ui/screens/QuickTransitionUi.h"
#include "ui/popups/SimpleTextPopup.h"
#include "world/views/SceneView.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

using testing::Gems;

// Sets up the energy and gems a popup depends on, brings the popup up, then reads its texts and
// taps its buttons to see what follows. Most popups are opened through the inherited manager,
// while the new-day overlay and the quick transition are built by hand under it and have their
// animation hooks called directly. Energy lives in the global Game::Energy(), so a test writes it
// before the element that reads it exists. The refill popup is checked by a table of cases, the
// others by one test per behaviour.
constexpr int32_t EnergyId = 130022;

class SmallPopupsTest : public testing::PopupTest {
protected:
    // GoogleTest runs this once per suite rather than before each test, so the registered energy
    // is shared while the amounts are set per test. EnergyRefillTest inherits it and gets its own
    // run.
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        auto energy = testing::MakeDesc<EnergyDesc>(EnergyId, "energy", 0.5f);
        // The limit of 30 is what the expectations below count against: energy 30 is the full bar
        // of the refill cases, and 12 leaves the 18 of the new-day line.
        energy->maxCapacityLimit.limits = {{0, 30, 0}};
        FrontEnd::Instance()->DesignDB().Register(energy);
    }
    void SetEnergy(int current, int freeRefills) {
        Game::Energy().CurrentEnergy = current;
        Game::Energy().FreeEnergyRefills = freeRefills;
    }
};

// One row of the refill table: energy, freeRefills and gems are the starting state, and the fields
// after them are what the popup must show and do.
struct RefillCase {
    const char* name;
    int energy;
    int freeRefills;
    int gems;
    const char* buttonText;
    bool gemIcon;
    // True expects CantAffordColor on the button text, false CanAffordColor.
    bool orange;
    bool requestSent;
    // Compared with ShopTab() after the tap; "closed" stands for a shop that did not open.
    const char* shopTab;
};

class EnergyRefillTest : public SmallPopupsTest, public ::testing::WithParamInterface<RefillCase> {};

// State goes in before the popup opens, because the button's text, icon and colour are checked
// straight after opening, with no frame in between.
TEST_P(EnergyRefillTest, ThePriceDecidesBetweenTheRequestAndTheGemsShop) {
    const RefillCase& c = GetParam();
    SetEnergy(c.energy, c.freeRefills);
    Own({{Gems, c.gems}});
    EnergyRefillPopupUi* popup = manager->OpenElement<EnergyRefillPopupUi>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->btnBuy->Button->TextComponent->text(), c.buttonText);
    EXPECT_EQ(popup->gemIconOnButton->activeSelf(), c.gemIcon);
    EXPECT_EQ(popup->btnBuy->Button->TextComponent->color(), c.orange ? popup->CantAffordColor : popup->CanAffordColor);

    Tap(popup->btnBuy->Button.Get());

    EXPECT_EQ(sender.Sent<protocol::EnergyRefillRequestModule>().size(), c.requestSent ? 1u : 0u);
    EXPECT_EQ(ShopTab(), c.shopTab);
    // The popup has to close on both paths, also when the tap leads to the gems shop instead of a
    // request.
    EXPECT_FALSE(Shown<EnergyRefillPopupUi>());
}

// The price is 12, so 12 gems send the request and 11 open the gems tab without one. A full bar of
// 30 reads "Free" even with no free refill and no gems, and still sends the request. The name of
// each row becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EnergyRefillTest,
                         ::testing::Values(RefillCase{"FreeRefillWithoutGems", 6, 1, 0, "Free", false, false, true,
                                                      "closed"},
                                           RefillCase{"PaidAndAffordable", 6, 0, 12, "12", true, false, true, "closed"},
                                           RefillCase{"OneGemShort", 6, 0, 11, "12", true, true, false, "gems"},
                                           RefillCase{"FullBar", 30, 0, 0, "Free", false, false, true, "closed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallPopupsTest, TheNewDayOverlayShowsTheEnergyItAddsAndNeverAPlaceholder) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    Game::GameLevel() = level->AddComponent<SceneView>();
    engine::GameObject* overlay = engine::GameObject::CreateWithRectTransform("NewDay", manager->transform());
    engine::GameObject* energyLine = engine::GameObject::CreateWithRectTransform("Energy", overlay->transform());
    auto* text = energyLine->AddComponent<TolvanText>();
    SetEnergy(12, 0);
    auto* newDay = overlay->AddComponent<NewDayUi>();
    // The text is linked only after the component was added, so the line must be filled during the
    // following Step, not while the component is being attached.
    newDay->energyText = text;
    Step();

    EXPECT_TRUE(NewDayUi::IsShown);
    // The limit of 30 less the current 12 gives 18.
    EXPECT_EQ(text->text(), "+18");
    // Declared before the subscription, so the counter its handler captures by reference is
    // destroyed after it.
    int ended = 0;
    const EventSubscription seen = testing::TestIsolation::Subscribe(TolvanEvent::DayNightTransitionEnded,
                                                            EventHandler([&](const EventPayload&) { ++ended; }));

    // Stands in for the end of the overlay's animation, which the test does not wait for.
    newDay->OnTransitionFinished();
    Step();

    EXPECT_FALSE(NewDayUi::IsShown);
    EXPECT_EQ(ended, 1);
}

TEST_F(SmallPopupsTest, TheLevelRequiredPopupShowsFinishedTextsAndItsButtonCloses) {
    LevelRequiredPopup* popup = manager->OpenElement<LevelRequiredPopup>(
        [](LevelRequiredPopup& p) { p.Setup("Bakery", "Level 7", "popup.not.a.key"); });
    // The text looks like a lookup key on purpose: it must come out unchanged, which shows that
    // Setup takes finished texts and does not translate them.
    EXPECT_EQ(popup->mainText->text(), "popup.not.a.key");
    EXPECT_FALSE(popup->HasBlurredBackground());
    Tap(popup->closeButton.Get());
    EXPECT_FALSE(Shown<LevelRequiredPopup>());
}

TEST_F(SmallPopupsTest, ShownForAFeatureTheLevelRequiredPopupTellsItOnceItHasFullyClosed) {
    int closed = 0;
    ASSERT_TRUE(LevelRequiredPopup::Show("Bakery", "Level 7", "Grow first", [&] { ++closed; }));
    LevelRequiredPopup* popup = Cached<LevelRequiredPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->requiredLevelText->text(), "Level 7");
    EXPECT_EQ(closed, 0);
    Tap(popup->closeButton.Get());
    // Two seconds let the closing run to its end; the callback is counted only after that, and
    // exactly once.
    Frames(2.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown<LevelRequiredPopup>());
}

TEST_F(SmallPopupsTest, AMessageThatDoesNotCloseItselfRunsItsActionAtEachTap) {
    int taps = 0;
    // The false argument keeps the message open after a tap, which is what lets the second tap
    // below reach the same button.
    SimpleTextPopup* popup = manager->OpenElement<SimpleTextPopup>(
        [&](SimpleTextPopup& p) { p.Setup("h", "b", "ok", false, [&] { ++taps; }); });
    Tap(popup->okButton.Get());
    Tap(popup->okButton.Get());
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(popup->IsShown);
}

TEST_F(SmallPopupsTest, TheQuickTransitionRunsItsActionWhileCoveringAndThenHides) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Transition", manager->transform());
    auto* transition = object->AddComponent<QuickTransitionUi>();
    // Switched off first, so the activeSelf check proves that TriggerTransition itself turns the
    // object on.
    object->SetActive(false);
    int swapped = 0;

    transition->TriggerTransition([&] { ++swapped; });
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->GetSiblingIndex(), manager->transform()->childCount() - 1);
    // The two animation hooks are called by hand in their playing order: covered first, then
    // finished. One swap after both means the action ran once, not once per hook.
    transition->OnShowAnimationFinished();
    transition->OnTransitionFinsihed();

    EXPECT_EQ(swapped, 1);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace tolvan
