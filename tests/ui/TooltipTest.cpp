// The tooltip panel: the side of the held rectangle it goes to, the press-and-hold set-up,
// and the content it shows for each kind of record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/PlayerExp.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Wallet.h"
#include "buildings/records/CropCycleDesc.h"
#include "economy/ui/LevelUpTooltip.h"
#include "engine/UiTestSupport.h"
#include "engine/math/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "net/time/TimeFormatter.h"
#include "production/Storage.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "support/TestIsolation.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;

// Fills a tooltip panel from game records and reads back its texts, cost rows and visible parts.
// The records are registered once for the suite, while each test gets a new panel, three wheat in
// storage, ten coins and a player at level 10. A test then calls Open with a callback that fills
// the panel, mostly through TooltipArchetypes, and checks the result. Other cases go through
// TooltipHelper, for the panel's place beside a receiver and for the pointer trigger that opens
// and closes it. Storage, wallet, experience and the record database are process-wide, so what a
// test changes there can reach the next one.
constexpr int32_t kSoft = 50001;
constexpr int32_t kWheat = 1001;  // 3 in storage
constexpr int32_t kFlour = 1002;  // none in storage
constexpr int32_t kBread = 1003;

// Sets only the id and the name key; the other fields keep their defaults until the caller fills
// them. The record is found by its id only after a separate Register call.
template <typename T>
std::shared_ptr<T> MakeDesc(int32_t id, std::string locaName) {
    auto desc = std::make_shared<T>();
    desc->id = id;
    desc->locaName = std::move(locaName);
    return desc;
}

// Holds the records, player state and panel that the tests share. MakePanel builds the panel in
// code, so apart from the shared panel's test no asset bundle is needed.
class TooltipTest : public engine::testing::UiTest {
protected:
    // The front end and the rest of the process-wide state the suite set up go with it.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    // GoogleTest runs this once for each suite. TooltipSideTest inherits it and is a suite of its
    // own, so the records are registered again there, after the earlier suite's state was reset.
    static void SetUpTestSuite() {
        TooltipUi::RegisterType();
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        auto soft = MakeDesc<CurrencyDesc>(kSoft, "currency.soft");
        soft->locaDescription = "currency.soft.desc";
        db.Register(soft);
        auto wheat = MakeDesc<ItemDesc>(kWheat, "item.wheat");
        wheat->locaDescription = "item.wheat.desc";
        // Level 4 lies between the 2 and the 10 the tests give the player, so the same record
        // serves as a locked and as an unlocked item.
        wheat->unlockLevel = 4;
        db.Register(wheat);
        db.Register(MakeDesc<ItemDesc>(kFlour, "item.flour"));
        // The player's curve: 100 experience a level up to level 10.
        auto curve = std::make_shared<ExperienceDesc>();
        curve->id = DesignDB::ExperiencePlayerDescId;
        curve->maxLevel = 10;
        // The zero for level 1 and nine steps of 100 make ten entries, as many as maxLevel. Level
        // 10 is therefore reached at 900 experience, the total that SetPlayerLevel(10) sets.
        curve->levels.push_back({0, {}});
        for (int i = 1; i < 10; ++i) curve->levels.push_back({100, {}});
        db.Register(curve);
        auto bread = MakeDesc<ItemDesc>(kBread, "item.bread");
        bread->locaDescription = "item.bread.desc";
        db.Register(bread);
    }

    void SetUp() override {
        UiTest::SetUp();
        // The expected texts come from this table, so a changed entry changes the checks too. The
        // words in braces are filled in by the tooltip code: with an unlock level of 4 the item
        // text reads "From level 4".
        UseEnglishTable({{"item.wheat", "Wheat"},
                         {"item.wheat.desc", "Golden"},
                         {"item.bread", "Bread"},
                         {"item.bread.desc", "Fresh"},
                         {"currency.soft", "Coins"},
                         {"currency.soft.desc", "Shiny"},
                         {"tooltips.no_cost", "Free"},
                         {"inventory.item.levellimit", "From level {unlocklevel}"},
                         {"production.recipe.locked.text", "Recipe at level {unlocklevel}"},
                         {"tooltips.requires_player_level_x", "Needs level {player_level}"},
                         {"crop.wheat", "Wheat field"}});
        // Flour is left out on purpose of the checks: an item without an entry has to count as 0,
        // as the "0/" rows expect.
        Game::Items().Update({{kWheat, 3}}, 50, 0);
        Game::Wallet().SetWalletData({{kSoft, 10}});
        // Level 10 is above each level requirement used here, so records count as unlocked unless
        // a test lowers the player's level.
        SetPlayerLevel(10);
        tooltip = MakePanel();
    }

    void TearDown() override {
        // The experience outlives the test, and some tests leave the player at a low level.
        Game::PlayerExp().SetTotal(0);
        UiTest::TearDown();
    }

    // The child gets a RectTransform because the panel's parts are laid out as user interface
    // elements. Its parent keeps it, so the caller gets a plain pointer.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::CreateWithRectTransform(name, parent->transform());
    }
    TolvanText* TextChild(engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<TolvanText>();
    }

    // A panel of 200 × 100 pixels with every part; its cost row template is inactive.
    TooltipUi* MakePanel() {
        engine::GameObject* root = Place("Tooltip", canvasObject, Vector2(960, 540), Vector2(200, 100));
        auto* panel = root->AddComponent<TooltipUi>();
        panel->headerText = TextChild(root, "Header");
        panel->HeaderImage = Child(root, "HeaderImage")->AddComponent<engine::Image>();
        panel->bodyText = TextChild(root, "Body");
        // SetBodyText switches this element off when the body is to be sized to its text; the
        // simple tooltip's test looks it up on the body.
        panel->bodyText->gameObject()->AddComponent<engine::LayoutElement>();
        panel->smallTextGameObject = Child(root, "Small");
        panel->smallText = TextChild(panel->smallTextGameObject.Get(), "Text");
        panel->timeAndBarnAmountParent = Child(root, "TimeAndBarn");
        panel->time = TextChild(panel->timeAndBarnAmountParent.Get(), "Time");
        panel->barnAmount = TextChild(panel->timeAndBarnAmountParent.Get(), "Barn");
        panel->resourceCostsLargeParent = Child(root, "Costs");
        // The template hangs on the root and not under Costs, so the children of Costs are the
        // opened rows alone. The test of repeated openings counts them.
        engine::GameObject* row = Child(root, "CostRow");
        auto* container = row->AddComponent<IconTextContainer>();
        container->text = TextChild(row, "Amount");
        container->haveText = TextChild(row, "Have");
        container->icon = Child(row, "Icon")->AddComponent<engine::Image>();
        row->SetActive(false);
        panel->resourceCostLargeTemplate = container;
        // Two clearly different colours let the recipe test tell an ingredient the player has
        // enough of from one that is lacking.
        panel->tooltipResourceTextColor = engine::Color::white;
        panel->tooltipInsufficientResourceTextColor = engine::Color::red;
        return panel;
    }

    // Asks for the whole chain of parents: a time label that is active itself still counts as
    // hidden while the TimeAndBarn parent is off. The part must not be null.
    static bool Shown(const engine::Component* part) { return part->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::GameObject* part) { return part->activeInHierarchy(); }

    // Gives each row as the owned text and the needed amount, such as "3/" and "2". A hidden owned
    // text becomes an empty string, whatever it still holds, so rows without an owned count
    // compare simply.
    std::vector<std::pair<std::string, std::string>> CostRows() const {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& entry : tooltip->resourceCostEntries()) {
            const IconTextContainer* row = entry.Get();
            // Looks at the label's own switch, not at its parents, so the rows can be read even
            // while the panel or the cost area is hidden.
            rows.emplace_back(row->haveText->gameObject()->activeSelf() ? row->haveText->text() : "",
                              row->text->text());
        }
        return rows;
    }

    // Turns a level into total experience on the curve above: level 1 is 0, level 4 is 300 and
    // level 10 is 900. It holds for levels 1 to 10.
    static void SetPlayerLevel(int level) { Game::PlayerExp().SetTotal((level - 1) * 100); }

    TooltipUi* tooltip = nullptr;
};

struct SideCase {
    const char* name;
    Vector2 receiverCentre;
    TooltipSide forced;
    Vector2 expectedPixels;  // the panel's centre
};

// Has the whole fixture of TooltipTest, so the panel measured here is the 200 by 100 pixel one
// from MakePanel.
class TooltipSideTest : public TooltipTest, public ::testing::WithParamInterface<SideCase> {};

// A 100 × 100 receiver and the 200 × 100 panel on the 1920 × 1080 screen.
TEST_P(TooltipSideTest, PutsThePanelBesideTheReceiverOnTheWinningSide) {
    engine::GameObject* receiver = Place("Receiver", canvasObject, GetParam().receiverCentre, Vector2(100, 100));
    std::array<engine::Vector3, 4> receiverCorners{}, tooltipCorners{};
    // The corner arrays are working space lent by the caller. The result is a share of the screen,
    // not pixels: 810 pixels come back as about 0.42, which is why the checks multiply by 1920 and
    // 1080.
    const Vector2 at = TooltipHelper::GetTooltipPositionVpNoalloc(
        *engine::testing::RectOf(receiver), *engine::testing::RectOf(tooltip->gameObject()), nullptr, receiverCorners,
        tooltipCorners, Vector2(0, 0), GetParam().forced);
    EXPECT_NEAR(at.x * 1920, GetParam().expectedPixels.x, 1e-2f);
    EXPECT_NEAR(at.y * 1080, GetParam().expectedPixels.y, 1e-2f);
}

// Sideways, the centres lie half a receiver and half a panel apart, 50 + 100; up or down it is 50
// + 50. Left of a receiver at x 100 the panel would span -150 to 50, off the screen, so it goes
// right. At the bottom centre up wins although the left side would fit too, while in the corner
// right wins. The forced case uses the left edge's receiver, which without force goes right.
// GoogleTest needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipSideTest,
    ::testing::Values(SideCase{"CentreGoesLeft", {960, 540}, TooltipSide::None, {960 - 50 - 100, 540}},
                      SideCase{"LeftEdgeGoesRight", {100, 540}, TooltipSide::None, {100 + 50 + 100, 540}},
                      SideCase{"RightEdgeGoesLeft", {1850, 540}, TooltipSide::None, {1850 - 50 - 100, 540}},
                      SideCase{"BottomLeftCornerStillGoesRight", {100, 60}, TooltipSide::None, {250, 60}},
                      SideCase{"BottomGoesUp", {960, 60}, TooltipSide::None, {960, 60 + 50 + 50}},
                      SideCase{"TopGoesDown", {960, 1030}, TooltipSide::None, {960, 1030 - 50 - 50}},
                      SideCase{"ForcedTopWinsOverNoRoom", {100, 540}, TooltipSide::Top, {100, 540 + 50 + 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The index stands for a side, so a tie goes to the lower one: of 10, 100, 100, 10 it is 1. An
// empty list also gives 0, so 0 alone does not tell that there was a score.
TEST(TooltipWinnerIndex, TheFirstHighestScoreWinsAndShortListsGiveZero) {
    EXPECT_EQ(TooltipHelper::GetWinnerIndex(std::vector<int>{10, 100, 100, 10}), 1);
    EXPECT_EQ(TooltipHelper::GetWinnerIndex(std::vector<int>{10, 10, 10, 1000}), 3);
    EXPECT_EQ(TooltipHelper::GetWinnerIndex(std::vector<int>{}), 0);
    EXPECT_EQ(TooltipHelper::GetWinnerIndex(std::vector<int>{5}), 0);
}

TEST_F(TooltipTest, OpenPlacesThePanelAndDrawsItOnTop) {
    // The receiver is placed after the panel, which is then no longer the last child. Being last
    // after Open is therefore Open's own doing; later siblings are drawn over earlier ones.
    engine::GameObject* receiver = Place("Receiver", canvasObject, Vector2(100, 540), Vector2(100, 100));
    tooltip->Open([](TooltipUi& panel) { panel.SetHeaderText("Hi"); }, engine::testing::RectOf(receiver));
    EXPECT_TRUE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(tooltip->headerText->text(), "Hi");
    const Vector2 centre = engine::RectTransformUtility::ScreenCenter(engine::testing::RectOf(tooltip->gameObject()));
    // The receiver's centre 100 plus 50 and 100 gives 250, the same sum as in the left edge case
    // above.
    EXPECT_NEAR(centre.x, 250, 0.5f);
    EXPECT_NEAR(centre.y, 540, 0.5f);
    EXPECT_EQ(tooltip->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);
    EXPECT_FALSE(tooltip->IsRaycastLocationValid(centre)) << "the panel never takes a touch";
}

TEST_F(TooltipTest, HoldingTheReceiverOpensThePanelAndLiftingClosesIt) {
    engine::GameObject* receiver = Place("Receiver", canvasObject, Vector2(960, 200), Vector2(100, 100));
    // The new panel is active from the start, so it is closed first; otherwise the later check
    // that it is active would prove nothing.
    tooltip->Close();
    int opened = 0;
    // The action only counts and does not touch the panel. That the panel is active after the hold
    // shows that the set-up opens it itself.
    TooltipHelper::SetupTooltip(tooltip, engine::testing::RectOf(receiver), [&] { ++opened; });
    auto* trigger = receiver->GetComponent<PointerEventsTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->triggerDelayMillis, VisualDB().TooltipDelayMillis);
    engine::PointerEventData press;
    trigger->OnPointerDown(press);
    // The steps add up to 0.05 s and then 0.15 s, so the delay has to lie between 50 and 150 ms
    // for both checks to hold.
    Step(0.05f);
    EXPECT_EQ(opened, 0) << "before the delay";
    Step(0.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(tooltip->gameObject()->activeSelf());
    // No frame passes between the lift and the check: the close has to happen within this call.
    trigger->OnPointerUp(press);
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
}

TEST_F(TooltipTest, ASecondSetUpReplacesTheOpenActionAndAddsNoSecondClose) {
    engine::GameObject* receiver = Place("Receiver", canvasObject, Vector2(960, 200), Vector2(100, 100));
    int first = 0, second = 0;
    TooltipHelper::SetupTooltip(tooltip, engine::testing::RectOf(receiver), [&] { ++first; });
    TooltipHelper::SetupTooltip(tooltip, engine::testing::RectOf(receiver), [&] { ++second; });
    auto* trigger = receiver->GetComponent<PointerEventsTrigger>();
    int otherListener = 0;
    trigger->OnPointerUpHandler.Subscribe([&](engine::PointerEventData*) { ++otherListener; });
    // Two set-ups with a close each would make this 3. The close must be added once, while the
    // open action is exchanged, as the counters first and second show below.
    EXPECT_EQ(trigger->OnPointerUpHandler.GetHandlerCount(), 2u) << "one close and the other listener";
    engine::PointerEventData press;
    trigger->OnPointerDown(press);
    Step(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    trigger->OnPointerUp(press);
    EXPECT_EQ(otherListener, 1) << "a new set-up leaves other listeners alone";
}

TEST_F(TooltipTest, RemoveTooltipEndsTheReceiversTooltip) {
    engine::GameObject* receiver = Place("Receiver", canvasObject, Vector2(960, 200), Vector2(100, 100));
    TooltipHelper::SetupAsSimpleTooltip(tooltip, engine::testing::RectOf(receiver), "H", "B");
    TooltipHelper::RemoveTooltip(engine::testing::RectOf(receiver));
    // The trigger is looked up one frame later, which leaves room for a removal that takes effect
    // only at the end of the frame.
    Step();
    EXPECT_EQ(receiver->GetComponent<PointerEventsTrigger>(), nullptr);
}

TEST_F(TooltipTest, TheNameJoinsPanelAndParentWithoutClone) {
    tooltip->gameObject()->SetName("Tooltip(Clone)");
    engine::GameObject* parent = engine::GameObject::Create("Row(Clone)");
    TooltipHelper::SetTooltipName(parent->transform(), *tooltip);
    // The suffix is cut from both names before they are joined, panel first: "Tooltip(Clone)"
    // under "Row(Clone)" becomes "Tooltip-Row".
    EXPECT_EQ(tooltip->gameObject()->name(), "Tooltip-Row");
}

TEST_F(TooltipTest, AnItemShowsItsNameDescriptionAndOwnedAmount) {
    tooltip->Open([](TooltipUi& panel) {
        TooltipArchetypes::AsDescriptionTooltip(&panel, FrontEnd::Instance()->DesignDB().GetById(kWheat).get());
    });
    EXPECT_EQ(tooltip->headerText->text(), "Wheat");
    EXPECT_TRUE(Shown(tooltip->HeaderImage.Get()));
    // A search from the end that may start only at position 0 is a test for the beginning, so the
    // body may go on after the description.
    EXPECT_EQ(tooltip->bodyText->text().rfind("Golden", 0), 0u);
    EXPECT_EQ(tooltip->bodyText->alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(tooltip->barnAmount->text(), "3");
    // An item has no time to show, yet the parent of time and amount stays on for the owned
    // amount. The two labels are switched separately.
    EXPECT_FALSE(Shown(tooltip->time.Get()));
    EXPECT_TRUE(Shown(tooltip->timeAndBarnAmountParent.Get()));
    EXPECT_TRUE(CostRows().empty());
}

TEST_F(TooltipTest, AnItemAboveThePlayersLevelShowsItsUnlockLevelOnly) {
    SetPlayerLevel(2);
    tooltip->Open([](TooltipUi& panel) {
        TooltipArchetypes::AsDescriptionTooltip(&panel, FrontEnd::Instance()->DesignDB().GetById(kWheat).get());
    });
    EXPECT_EQ(tooltip->headerText->text(), "Wheat");
    // The whole text is compared, so the description must be gone and not merely preceded by the
    // level.
    EXPECT_EQ(tooltip->bodyText->text(), "From level 4");
    EXPECT_FALSE(Shown(tooltip->timeAndBarnAmountParent.Get()));
}

TEST_F(TooltipTest, ASeedShowsGrowTimeOwnedCropAndPriceOrBelowItsLevelOnlyTheLevelItNeeds) {
    // The seed is a local that is never registered; the archetype gets its address, and the same
    // object is changed from case to case.
    CropCycleDesc seed;
    seed.locaName = "crop.wheat";
    seed.levelRequirement = 5;
    seed.growDuration = 12;
    seed.resultItemDescId = kWheat;
    struct Case {
        const char* what;
        int level;
        std::vector<DescAmount> price;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    // An item price shows the owned count, 0 of 2 flour. A price in coins leaves that part empty
    // although the wallet holds ten.
    const Case cases[] = {
        {"a price in one item: owned against it", 10, {DescAmount(kFlour, 2)}, {{"0/", "2"}}},
        {"a price in coins", 10, {DescAmount(kSoft, 5)}, {{"", "5"}}},
        {"free", 10, {}, {{"", "Free"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(c.level);
        // Has to come before Open, since the callback reads the price from the seed it holds by
        // reference.
        seed.price = Price::CreatePrice(c.price);
        tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsDescriptionTooltip(&panel, &seed); });
        EXPECT_EQ(tooltip->headerText->text(), "Wheat field");
        EXPECT_FALSE(tooltip->time->text().empty());
        EXPECT_EQ(tooltip->barnAmount->text(), "3") << "the owned crop";
        if (c.price.empty()) {
            ASSERT_EQ(tooltip->resourceCostEntries().size(), 1u);
            EXPECT_EQ(tooltip->resourceCostEntries()[0]->text->text(), "Free");
        } else {
            EXPECT_EQ(CostRows(), c.rows);
        }
        tooltip->Close();
    }
    // One level below the requirement of 5 is enough to lock the seed. The panel has just shown a
    // price, so this also checks that the earlier rows and the amount are gone.
    SetPlayerLevel(4);
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsDescriptionTooltip(&panel, &seed); });
    EXPECT_EQ(tooltip->bodyText->text(), "Needs level 5");
    EXPECT_EQ(tooltip->bodyText->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(Shown(tooltip->timeAndBarnAmountParent.Get()));
    EXPECT_TRUE(tooltip->resourceCostEntries().empty());
}

TEST_F(TooltipTest, ARecipeShowsTimeOwnedResultAndIngredientRowsWithCheckAgainstStorage) {
    RecipeDesc recipe;
    recipe.result = DescAmount(kBread, 1);
    recipe.productionTime = 90;
    recipe.ingredients = {DescAmount(kWheat, 2), DescAmount(kFlour, 1)};
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsDescriptionTooltip(&panel, &recipe); });
    EXPECT_EQ(tooltip->headerText->text(), "Bread");
    EXPECT_EQ(tooltip->bodyText->text(), "Fresh");
    EXPECT_FALSE(tooltip->time->text().empty());
    EXPECT_EQ(tooltip->barnAmount->text(), "0");
    // Storage holds 3 wheat against 2 needed and no flour against 1, so the first row is covered
    // and the second is not. The rows keep the order of the ingredients.
    EXPECT_EQ(CostRows(), (std::vector<std::pair<std::string, std::string>>{{"3/", "2"}, {"0/", "1"}}));
    EXPECT_EQ(tooltip->resourceCostEntries()[0]->text->color(), engine::Color::white) << "affordable";
    EXPECT_EQ(tooltip->resourceCostEntries()[1]->text->color(), engine::Color::red) << "lacking";
    EXPECT_TRUE(Shown(tooltip->resourceCostsLargeParent.Get()));
}

TEST_F(TooltipTest, RowsOfAnEarlierOpeningAreGoneAtTheNext) {
    RecipeDesc recipe;
    recipe.result = DescAmount(kBread, 1);
    recipe.ingredients = {DescAmount(kWheat, 2)};
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsRecipeTooltip(&panel, &recipe); });
    // Opened again without Close and without a frame in between, so the first row must leave its
    // parent within this call. A row that stayed until the end of the frame would make the child
    // count 2.
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsRecipeTooltip(&panel, &recipe); });
    EXPECT_EQ(tooltip->resourceCostEntries().size(), 1u);
    EXPECT_EQ(tooltip->resourceCostsLargeParent->transform()->childCount(), 1);
}

TEST_F(TooltipTest, ALockedRecipeShowsItsLevelAndNoCosts) {
    SetPlayerLevel(1);
    RecipeDesc recipe;
    recipe.result = DescAmount(kBread, 1);
    // Level 7 against the player's 1. The cost parent must be hidden as well, not only left
    // without rows.
    recipe.levelRequirement = 7;
    recipe.ingredients = {DescAmount(kWheat, 2)};
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsRecipeTooltip(&panel, &recipe); });
    EXPECT_EQ(tooltip->bodyText->text(), "Recipe at level 7");
    EXPECT_TRUE(CostRows().empty());
    EXPECT_FALSE(Shown(tooltip->resourceCostsLargeParent.Get()));
}

TEST_F(TooltipTest, ARecipeWithoutAnItemResultWarnsAndLeavesThePanelReset) {
    LogCapture log;
    RecipeDesc recipe;
    recipe.name = "Mystery";
    // The result is a currency, which is found in the database but is no item. The warning names
    // the recipe by its name field, not by a localised text.
    recipe.result = DescAmount(kSoft, 1);
    tooltip->Open([&](TooltipUi& panel) { TooltipArchetypes::AsRecipeTooltip(&panel, &recipe); });
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "resultItemDesc is null/not an ItemDesc for recipe: Mystery"));
    EXPECT_FALSE(Shown(tooltip->headerText.Get()));
}

TEST_F(TooltipTest, ACurrencyShowsNameAndDescription) {
    tooltip->Open([](TooltipUi& panel) {
        TooltipArchetypes::AsDescriptionTooltip(&panel, FrontEnd::Instance()->DesignDB().GetById(kSoft).get());
    });
    EXPECT_EQ(tooltip->headerText->text(), "Coins");
    EXPECT_EQ(tooltip->bodyText->text(), "Shiny");
    EXPECT_FALSE(Shown(tooltip->timeAndBarnAmountParent.Get()));
}

TEST_F(TooltipTest, AnIngredientShowsOneRowAgainstStorage) {
    // Five are asked for and three are stored: the amount comes from the argument and the "3/"
    // from storage, as in a recipe's row.
    tooltip->Open([](TooltipUi& panel) { TooltipArchetypes::AsIngredientTooltip(&panel, DescAmount(kWheat, 5)); });
    EXPECT_EQ(tooltip->headerText->text(), "Wheat");
    EXPECT_EQ(CostRows(), (std::vector<std::pair<std::string, std::string>>{{"3/", "5"}}));
}

TEST_F(TooltipTest, AMissingRecordWarnsAndClosesThePanel) {
    LogCapture log;
    // The archetype closes the panel from within the callback, so Open must not switch it on again
    // afterwards. The warning carries the object name that MakePanel gave the panel.
    tooltip->Open([](TooltipUi& panel) { TooltipArchetypes::AsDescriptionTooltip(&panel, nullptr); });
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Cannot setup item tooltip Tooltip, objDesc is null"));
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
}

TEST_F(TooltipTest, AnEmptyCostShowsTheFreeRowWhenAsked) {
    // The last argument asks for the free row. With it an empty cost gives one row without an
    // icon; without it there is no row and the cost parent is hidden.
    tooltip->Open([](TooltipUi& panel) { panel.SetResources({}, false, true); });
    ASSERT_EQ(tooltip->resourceCostEntries().size(), 1u);
    const IconTextContainer* row = tooltip->resourceCostEntries()[0].Get();
    EXPECT_EQ(row->text->text(), "Free");
    EXPECT_FALSE(row->icon->gameObject()->activeSelf());
    tooltip->Open([](TooltipUi& panel) { panel.SetResources({}, false, false); });
    EXPECT_TRUE(tooltip->resourceCostEntries().empty());
    EXPECT_FALSE(Shown(tooltip->resourceCostsLargeParent.Get()));
}

TEST_F(TooltipTest, ASimpleTooltipShowsHeaderAndBodyAndAnEmptyHeaderHidesIt) {
    tooltip->Open([](TooltipUi& panel) { TooltipArchetypes::AsSimpleTooltip(&panel, "", "Just a body"); });
    EXPECT_FALSE(Shown(tooltip->headerText.Get()));
    EXPECT_FALSE(Shown(tooltip->HeaderImage.Get()));
    EXPECT_EQ(tooltip->bodyText->text(), "Just a body");
    // The last argument lets the text set the width, which needs the layout element off; it is
    // called on the open panel, outside a callback.
    tooltip->SetBodyText("Wide", engine::TextAnchor::MiddleCenter, true);
    EXPECT_FALSE(tooltip->bodyText->GetComponent<engine::LayoutElement>()->enabled()) << "sized to the text";
}

// The shared panel as the running client makes it: from the visual database's bundle.
TEST_F(TooltipTest, TheSharedPanelComesFromTheShippedVisualDatabase) {
    VisualDB::RegisterTypes();
    AssetManager& assets = AssetManager::Instance();
    // The asset manager is one for the process, so bundles are cleared before the app's folder is
    // added and again at the end.
    assets.ClearBundles();
    assets.Config.UseAssetBundles = true;
    TestBundles::AddSourceFolder(assets, TestBundles::AppSourceFolder());
    // The manager is on the canvas before the shared panel is asked for; that panel is separate
    // from the one SetUp built.
    canvasObject->AddComponent<UiManager>();
    LogCapture log;
    TooltipUi* shared = TooltipUi::GetInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->headerText && shared->bodyText && shared->resourceCostLargeTemplate);
    shared->Open([](TooltipUi& panel) { TooltipArchetypes::AsSimpleTooltip(&panel, "Header", "Body"); });
    EXPECT_EQ(shared->bodyText->text(), "Body");
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
    assets.ClearBundles();
}

// An entry of the level-up window explains what was unlocked by the kind of its record.
TEST_F(TooltipTest, ALevelUpEntrySaysWhatItsUnlockIs) {
    // Replaces the table from SetUp with one that also has the forest's name and the zone text.
    // The recipe's own name key has no entry, so its header "Bread" must come from its result.
    UseEnglishTable({{"item.wheat", "Wheat"},
                     {"item.wheat.desc", "Golden"},
                     {"item.bread", "Bread"},
                     {"item.bread.desc", "Fresh"},
                     {"scenegroup.forest", "Forest"},
                     {"levelup.unlock.zone.body", "A new place"}});
    auto forest = MakeDesc<SceneGroupDesc>(210006, "scenegroup.forest");
    auto baking = MakeDesc<RecipeDesc>(80001, "recipe.bread");
    baking->result = DescAmount(kBread, 1);
    baking->productionTime = 90;
    FrontEnd::Instance()->DesignDB().Register(baking);
    struct Case {
        std::shared_ptr<ObjDesc> desc;
        const char* header;
        const char* bodyStart;
        bool time;
    };
    const Case cases[] = {
        {forest, "Forest", "A new place", false},
        {baking, "Bread", "Fresh", true},
        {FrontEnd::Instance()->DesignDB().GetById(kWheat), "Wheat", "Golden", false},
    };
    for (const Case& c : cases) {
        tooltip->Open([&c](TooltipUi& panel) { LevelUpTooltip::SetupLevelUpTooltip(panel, *c.desc); });
        EXPECT_EQ(tooltip->headerText->text(), c.header);
        EXPECT_EQ(tooltip->bodyText->text().rfind(c.bodyStart, 0), 0u) << tooltip->bodyText->text();
        EXPECT_EQ(tooltip->bodyText->alignment, engine::TextAnchor::UpperLeft);
        EXPECT_EQ(Shown(tooltip->time.Get()), c.time) << c.header;
        // The record holds seconds and the formatter takes milliseconds, so 90 becomes 90000.
        if (c.time) EXPECT_EQ(tooltip->time->text(), TimeFormatter::FormatTimeString(90000, false));
        tooltip->Close();
    }
    // The database lives as long as the suite, so the recipe registered above would otherwise
    // still be there for later tests.
    FrontEnd::Instance()->DesignDB().Unregister(80001);
}

}  // namespace
}  // namespace tolvan::testing
