// Icons paired with texts: amounts, requirements with their check mark, labelled record
// icons and the button with icon and caption.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "engine/UiTestSupport.h"
#include "production/Storage.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/widgets/ButtonIconTextUi.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/widgets/TextUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;

// Builds icon-and-text widgets by hand under a test canvas, calls their setters and reads back the
// texts, colours, sprites and active flags. The suite registers one record with an icon and two
// colours once. Before each test the storage is set to three wheat, which is what the
// affordability checks compare against. The helpers create child components and store them in the
// widgets' public fields, so a test decides which optional parts exist. The expected log lines are
// compared through a capture opened just before the calls of interest.
constexpr int32_t kWheat = 1001;  // 3 in storage

class IconTextWidgetsTest : public engine::testing::UiTest {
protected:
    // The front end and the rest of the process-wide state the suite set up go with it.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    // The record carries an icon because a later test expects a non-null sprite from it. The two
    // currency colours differ, so the colour alone tells which branch the affordability check
    // took.
    static void SetUpTestSuite() {
        IconTextUi::RegisterType();
        auto wheat = std::make_shared<ItemDesc>();
        wheat->id = kWheat;
        wheat->Icon = std::make_shared<engine::Sprite>();
        auto visualDb = std::make_shared<VisualDB>();
        visualDb->UiColorDefinitions.Generic.CurrencySufficient = engine::Color::white;
        visualDb->UiColorDefinitions.Generic.CurrencyLacking = engine::Color::red;
        FrontEnd::Create(visualDb).DesignDB().Register(wheat);
    }
    void SetUp() override {
        UiTest::SetUp();
        // Set again before each test, so the held amount is three whichever test ran earlier.
        Game::Items().Update({{kWheat, 3}}, 50, 0);
    }

    // Adds a named child with a RectTransform under the parent and returns the component put on
    // it. As each part gets its own game object, a widget can hide one part without touching the
    // others, and the tests can read each active flag separately.
    template <typename T>
    T* Part(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::CreateWithRectTransform(name, parent->transform())->AddComponent<T>();
    }

    // With `separateHave`, plain and rich have-texts beside the main texts.
    IconTextContainer* MakeContainer(bool separateHave) {
        engine::GameObject* root = Place("Row", canvasObject, Vector2(100, 100), Vector2(200, 40));
        auto* row = root->AddComponent<IconTextContainer>();
        row->text = Part<engine::Text>(root, "Text");
        row->textMesh = Part<TolvanText>(root, "TextMesh");
        // When these two fields stay null the row has to fold the held count into its main text: 3
        // held of 5 then reads "3/5" there, instead of "3/" in the have-text and "5" in the main
        // one.
        if (separateHave) {
            row->haveText = Part<engine::Text>(root, "Have");
            row->haveTextMesh = Part<TolvanText>(root, "HaveMesh");
        }
        row->icon = Part<engine::Image>(root, "Icon");
        row->checkmarkIcon = Part<engine::Image>(root, "Check");
        return row;
    }

    IconTextUi* MakeIconText(bool withText) {
        engine::GameObject* root = Place("IconText", canvasObject, Vector2(300, 300), Vector2(80, 80));
        auto* widget = root->AddComponent<IconTextUi>();
        widget->image = Part<engine::Image>(root, "Image");
        // Neither square nor (1, 1), so the GetImageSize check can tell width from height and the
        // real size from the fallback.
        engine::testing::RectOf(widget->image->gameObject())->SetSizeDelta(Vector2(64, 48));
        // Skipping this leaves the text field null, which is the state the logging test is after.
        if (withText) widget->textMesh = Part<TolvanText>(root, "Text");
        return widget;
    }
};

// One expected outcome of SetRequirementAndIcon. With separate have-texts the held count and its
// slash go to haveText and the bare requirement to mainText; otherwise mainText takes both.
struct RequirementCase {
    const char* name;
    bool separateHave;
    int required;
    int held;
    std::string haveText;  // "" when the have-text is absent
    std::string mainText;
    bool checkmark;
};

class RequirementRowTest : public IconTextWidgetsTest, public ::testing::WithParamInterface<RequirementCase> {};

TEST_P(RequirementRowTest, ShowsHeldAgainstRequiredAndTheCheckMarkOnceEnoughIsHeld) {
    const RequirementCase& c = GetParam();
    IconTextContainer* row = MakeContainer(c.separateHave);
    auto sprite = std::make_shared<engine::Sprite>();
    row->SetRequirementAndIcon(c.required, c.held, sprite);
    EXPECT_EQ(row->text->text(), c.mainText);
    EXPECT_EQ(row->textMesh->text(), c.mainText);
    // The have-texts are null in the one-text cases, so they may only be read when the row was
    // built with them.
    if (c.separateHave) {
        EXPECT_EQ(row->haveText->text(), c.haveText);
        EXPECT_EQ(row->haveTextMesh->text(), c.haveText);
        EXPECT_TRUE(row->haveText->gameObject()->activeSelf());
    }
    EXPECT_EQ(row->checkmarkIcon->gameObject()->activeSelf(), c.checkmark);
    // Compares shared pointers, so the row must show this very sprite and not just an equal one.
    EXPECT_EQ(row->icon->sprite(), sprite);
}

// Five of five fixes the limit: the check mark needs held >= required, not more than required.
// Nine of two shows that the held count is printed as it is and not cut down to the requirement.
INSTANTIATE_TEST_SUITE_P(Cases, RequirementRowTest,
                         ::testing::Values(RequirementCase{"SeparateHaveText", true, 5, 3, "3/", "5", false},
                                           RequirementCase{"OneText", false, 5, 3, "", "3/5", false},
                                           RequirementCase{"ExactlyEnough", true, 5, 5, "5/", "5", true},
                                           RequirementCase{"MoreThanEnough", false, 2, 9, "", "9/2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconTextWidgetsTest, AnAmountHidesTheHaveTextsAndTheCheckUnlessAsked) {
    IconTextContainer* row = MakeContainer(true);
    // Holding enough turns the have-texts and the check mark on first. The checks after
    // SetAmountAndIcon then prove that it switches them off, not that they happened to be off
    // already.
    row->SetRequirementAndIcon(5, 5, nullptr);
    row->SetAmountAndIcon(7, nullptr);
    EXPECT_EQ(row->text->text(), "7");
    EXPECT_FALSE(row->haveText->gameObject()->activeSelf());
    EXPECT_FALSE(row->checkmarkIcon->gameObject()->activeSelf());
    // The third argument is what asks for the check mark; without it the previous call hid the
    // mark for the same amount.
    row->SetAmountAndIcon(7, nullptr, true);
    EXPECT_TRUE(row->checkmarkIcon->gameObject()->activeSelf());
    row->SetTextOnly("Free");
    EXPECT_EQ(row->textMesh->text(), "Free");
    EXPECT_FALSE(row->icon->gameObject()->activeSelf());
    // The colour has to reach the have-texts as well as the main ones, or a row with separate
    // texts would show two colours.
    row->SetTextColor(engine::Color::red);
    EXPECT_EQ(row->haveTextMesh->color(), engine::Color::red);
}

TEST_F(IconTextWidgetsTest, AnAmountOfOneIsHiddenButTheRecordAmountAlwaysShows) {
    IconTextUi* widget = MakeIconText(true);
    widget->SetTextAmount(1);
    EXPECT_FALSE(widget->textMesh->gameObject()->activeSelf());
    // Going from 1 to 2 checks that the hidden text is switched on again, not only that its string
    // changes.
    widget->SetTextAmount(2);
    EXPECT_TRUE(widget->textMesh->gameObject()->activeSelf());
    EXPECT_EQ(widget->textMesh->text(), "2");
    // The record path writes an amount of one as well, so the "2" left from the call above must
    // become "1".
    widget->SetIconAndText(DescAmount(kWheat, 1), false);
    EXPECT_EQ(widget->textMesh->text(), "1");
    EXPECT_NE(widget->image->sprite(), nullptr);
}

TEST_F(IconTextWidgetsTest, TheTextColourTellsWhetherThePlayerCanAfford) {
    IconTextUi* widget = MakeIconText(true);
    widget->SetTextColorIfAffordable(DescAmount(kWheat, 3));
    EXPECT_EQ(widget->textMesh->color(), engine::Color::white) << "exactly enough";
    // Three are held, so three is the largest affordable amount and four the smallest that is not.
    // The two calls close in on the limit from both sides.
    widget->SetTextColorIfAffordable(DescAmount(kWheat, 4));
    EXPECT_EQ(widget->textMesh->color(), engine::Color::red);
}

TEST_F(IconTextWidgetsTest, AWidgetWithoutTextLogsEachCallAndLeavesTheIconAlone) {
    IconTextUi* widget = MakeIconText(false);
    auto sprite = std::make_shared<engine::Sprite>();
    // Set before the capture starts, so the captured errors come from the two text calls alone.
    widget->SetIcon(sprite);
    LogCapture log;
    widget->SetText("x");
    widget->SetTextAmount(3);
    // The whole list is compared: SetText and SetTextAmount each add exactly one error, and a
    // missing or additional one fails the test.
    EXPECT_EQ(
        log.Messages(engine::LogType::Error),
        std::vector<std::string>(2, "IconTextUi: NullReferenceException: Trying to use the TolvanText component"));
    EXPECT_EQ(widget->image->sprite(), sprite);
}

TEST_F(IconTextWidgetsTest, AnUnknownRecordIsLoggedAndTheImageSizeFallsBack) {
    IconTextUi* widget = MakeIconText(true);
    LogCapture log;
    // The suite registers no record with id 999, so the lookup finds nothing and the widget must
    // log that instead of failing.
    widget->SetIconAndText(DescAmount(999, 2), false);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "IconTextUi: Could not find IconDesc for the provided descAmount"));
    EXPECT_EQ(widget->GetImageSize(), Vector2(64, 48));
    // Clearing the field takes the other path through GetImageSize: with an image it returns that
    // image's 64 by 48, without one it logs and returns (1, 1).
    widget->image = {};
    EXPECT_EQ(widget->GetImageSize(), Vector2(1, 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "IconTextUi: GetImageSize() No image... returning default: "));
}

TEST_F(IconTextWidgetsTest, ATooltipMakesTheImageATargetWithAHoldTrigger) {
    IconTextUi* widget = MakeIconText(true);
    TooltipUi::RegisterType();
    UiManager::RegisterElementTemplate<TooltipUi>(engine::Template::Parse(
        R"({"name": "Tooltip", "active": false, "transform": {"$type": "Engine.RectTransform"},
            "components": [{"$type": "Tolvan.TooltipUi"}]})"));
    canvasObject->AddComponent<UiManager>();
    // Switched off first, so the true expected below can only come from SetIconAndText being asked
    // for a tooltip.
    widget->image->raycastTarget = false;
    widget->SetIconAndText(DescAmount(kWheat, 2), true);
    EXPECT_TRUE(widget->image->raycastTarget);
    EXPECT_NE(widget->image->GetComponent<PointerEventsTrigger>(), nullptr);
}

TEST_F(IconTextWidgetsTest, AButtonTakesOnlyTheLatestAction) {
    engine::GameObject* root = Place("Button", canvasObject, Vector2(500, 500), Vector2(100, 50));
    auto* widget = root->AddComponent<ButtonIconTextUi>();
    widget->button = root->AddComponent<TolvanButton>();
    widget->text = Part<TolvanText>(root, "Caption");
    widget->icon = Part<engine::Image>(root, "Icon");
    // The lambdas capture these counters by reference, so the counters must stay in scope until
    // the tap has been handled.
    int first = 0, second = 0;
    widget->Set("One", nullptr, [&] { ++first; });
    widget->Set("Two", nullptr, [&] { ++second; });
    EXPECT_EQ(widget->text->text(), "Two");
    Step(2.0);
    TapCenterOf(root);
    // Zero here shows that the second Set replaced the first action. If actions were added up, one
    // tap would raise both counters.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace tolvan::testing
