// The item tile of wardrobe and shop grids: which parts show, the texts it writes, its toggle
// group and the click event its owner listens to.

#include "ui/widgets/EquipmentItemUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/records/Price.h"
#include "engine/UiTestSupport.h"
#include "engine/ui/ToggleGroup.h"
#include "net/time/TimeFormatter.h"
#include "support/TestIsolation.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

// The id of the one currency that has an icon record in this suite. Prices in any other id find no
// icon.
constexpr int32_t kCoins = 50001;

class EquipmentItemUiTest : public engine::testing::UiTest {
protected:
    static void TearDownTestSuite() { TestIsolation::ResetProcessState(); }
    // The front end and the coin icon are created once and shared by all tests of the suite; the
    // matching teardown resets the process state after the last one. Tiles are built anew by each
    // test.
    static void SetUpTestSuite() {
        EquipmentItemUi::RegisterType();
        coinIcon = std::make_shared<engine::Sprite>();
        auto coins = std::make_shared<IconDesc>();
        coins->id = kCoins;
        coins->Icon = coinIcon;
        auto visualDb = std::make_shared<VisualDB>();
        // An arbitrary but recognisable delay. The pointer trigger test expects to find exactly
        // this value on the tile.
        visualDb->TooltipDelayMillis = 420;
        FrontEnd::Create(visualDb).DesignDB().Register(coins);
    }
    void TearDown() override {
        // The last test puts a window manager into this global. Clearing it before the objects are
        // destroyed leaves no handle behind, and lets each test start out without game mode.
        Game::UI() = {};
        UiTest::TearDown();
    }

    GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::CreateWithRectTransform(name, parent->transform());
    }
    // Creates a named child, adds the component to it and returns a handle, ready to be assigned
    // to one of the tile's fields.
    template <typename T>
    engine::Handle<T> Part(GameObject* parent, const std::string& name) {
        return engine::Handle<T>(Child(parent, name)->template AddComponent<T>());
    }

    // Every part in place, the way the template holds them, then created as the template's
    // instance would be.
    EquipmentItemUi* MakeTile() {
        // A square of 100 centred on (200, 200). The tap test relies on this centre.
        GameObject* root = Place("Tile", canvasObject, Vector2(200, 200), Vector2(100, 100));
        // The object stays inactive while its parts are added, because the tile works on them when
        // it is created, for example to hide the editor label. Activating it earlier would run
        // that step with empty handles.
        root->SetActive(false);
        root->AddComponent<engine::Image>();
        auto* tile = root->AddComponent<EquipmentItemUi>();
        tile->rawImage = Part<engine::RawImage>(root, "Raw");
        tile->image = Part<engine::Image>(root, "Picture");
        tile->purchasePriceRoot = engine::Handle<GameObject>(Child(root, "Price"));
        tile->purchasePriceText = Part<TolvanText>(tile->purchasePriceRoot.Get(), "Amount");
        tile->purchasePriceCurrencyImage = Part<engine::Image>(tile->purchasePriceRoot.Get(), "Currency");
        tile->purchaseButton = engine::Handle<GameObject>(Child(root, "Buy"));
        auto* button = tile->purchaseButton->AddComponent<TolvanButton>();
        button->timeAllowedBetweenClicks = 0;
        button->lastClickTimeStamp = -1;
        button->TextComponent = Part<TolvanText>(tile->purchaseButton.Get(), "Label");
        tile->notificationObject = engine::Handle<GameObject>(Child(root, "Notification"));
        // The badge is only placed below the notification object and its handle isn't stored on
        // the tile. The tile has to find it by itself, which the badge test checks.
        Part<NotificationBadge>(tile->notificationObject.Get(), "Badge");
        tile->balancingErrorMarker = engine::Handle<GameObject>(Child(root, "Error"));
        tile->lockedRoot = engine::Handle<GameObject>(Child(root, "Lock"));
        tile->lockedText = Part<TolvanText>(tile->lockedRoot.Get(), "Text");
        tile->soldOutRoot = engine::Handle<GameObject>(Child(root, "SoldOut"));
        tile->soldOutText = Part<TolvanText>(tile->soldOutRoot.Get(), "Text");
        tile->refillTimerRoot = engine::Handle<GameObject>(Child(root, "Refill"));
        tile->refillTimerText = Part<TolvanText>(tile->refillTimerRoot.Get(), "Text");
        tile->packageAmountRoot = engine::Handle<GameObject>(Child(root, "Package"));
        tile->packageAmountText = Part<TolvanText>(tile->packageAmountRoot.Get(), "Text");
        tile->npcEditorItemLabel = Part<TolvanText>(root, "EditorLabel");
        tile->toggle = Part<engine::Toggle>(root, "Toggle");
        // From here on the tile is live: its creation step hides the editor label and, with a
        // window manager in Game::UI(), adds the pointer trigger. Whatever a test wants to
        // influence there has to be set before MakeTile.
        root->SetActive(true);
        return tile;
    }

    static inline engine::SpriteRef coinIcon;
};

TEST_F(EquipmentItemUiTest, OnlyOnePictureIsEverVisible) {
    EquipmentItemUi* tile = MakeTile();
    // The accessors do more than return a pointer. Asking for the raw image shows it and hides the
    // sprite image, and asking for the sprite image does the reverse, so the last one asked for is
    // the one on screen.
    EXPECT_EQ(tile->RawImage(), tile->rawImage.Get());
    EXPECT_TRUE(tile->rawImage->gameObject()->activeSelf());
    EXPECT_FALSE(tile->image->gameObject()->activeSelf());
    EXPECT_EQ(tile->Image(), tile->image.Get());
    EXPECT_TRUE(tile->image->gameObject()->activeSelf());
    EXPECT_FALSE(tile->rawImage->gameObject()->activeSelf());
}

TEST_F(EquipmentItemUiTest, APriceShowsItsFirstEntryAndAnEmptyOneShowsNotAvailableKeepingTheIcon) {
    EquipmentItemUi* tile = MakeTile();
    // Of the two entries, 250 coins and 3 of currency 50002, only the first reaches the tile.
    tile->SetPurchaseCost(true, Price::CreatePrice(std::vector<DescAmount>{{kCoins, 250}, {50002, 3}}));
    EXPECT_TRUE(tile->purchasePriceRoot->activeSelf());
    EXPECT_EQ(tile->purchasePriceText->text(), "250");
    EXPECT_EQ(tile->purchasePriceCurrencyImage->sprite(), coinIcon);

    // An empty price has no currency to look up, so the text changes while the coin icon of the
    // call before stays.
    tile->SetPurchaseCost(true, Price::CreateEmpty());
    EXPECT_EQ(tile->purchasePriceText->text(), "N/A");
    EXPECT_EQ(tile->purchasePriceCurrencyImage->sprite(), coinIcon);

    tile->SetPurchaseCost(false, Price::CreatePrice(kCoins, 5));
    EXPECT_FALSE(tile->purchasePriceRoot->activeSelf());
}

TEST_F(EquipmentItemUiTest, AnUnknownCurrencyLeavesTheIconAsItWas) {
    EquipmentItemUi* tile = MakeTile();
    // Puts the coin icon in place first. Without it the test couldn't tell an icon that was kept
    // from one that was never set.
    tile->SetPurchaseCost(true, Price::CreatePrice(kCoins, 1));
    // No icon record is registered for 777. The amount is still written, and only the picture is
    // left alone.
    tile->SetPurchaseCost(true, Price::CreatePrice(777, 9));
    EXPECT_EQ(tile->purchasePriceText->text(), "9");
    EXPECT_EQ(tile->purchasePriceCurrencyImage->sprite(), coinIcon);
}

TEST_F(EquipmentItemUiTest, SoldOutWithoutATextKeepsThePreviousOneAndIsTheTilesState) {
    EquipmentItemUi* tile = MakeTile();
    // No ShowSoldOut call has been made yet and MakeTile leaves the sold-out root active, so a new
    // tile counts as sold out until it is told otherwise.
    EXPECT_TRUE(tile->IsSoldOut());  // as the template left it
    tile->ShowSoldOut(false);
    EXPECT_FALSE(tile->IsSoldOut());
    tile->ShowSoldOut(true, "Owned");
    tile->ShowSoldOut(false);
    // Neither hiding the overlay nor showing it again without a text clears the label, so "Owned"
    // from two calls earlier is still there.
    tile->ShowSoldOut(true);
    EXPECT_TRUE(tile->IsSoldOut());
    EXPECT_EQ(tile->soldOutText->text(), "Owned");
}

TEST_F(EquipmentItemUiTest, TheBuyButtonRunsOnlyTheLastActionAndTakesTheGivenLabel) {
    EquipmentItemUi* tile = MakeTile();
    tile->purchaseButton->GetComponent<TolvanButton>()->TextComponent->SetText("Buy");
    std::vector<std::string> ran;
    tile->ShowBuyButton(true, [&] { ran.push_back("first"); });
    // Replaces the action of the call before and doesn't add to it; otherwise one click would run
    // both. An owner can therefore set up the same tile repeatedly.
    tile->ShowBuyButton(true, [&] { ran.push_back("second"); }, std::string("Get"));
    EXPECT_TRUE(tile->purchaseButton->activeSelf());
    EXPECT_EQ(tile->purchaseButton->GetComponent<TolvanButton>()->TextComponent->text(), "Get");
    // Fires the click event of the engine's button class directly, without going through a touch.
    static_cast<engine::Button*>(tile->purchaseButton->GetComponent<TolvanButton>())->onClick.Invoke();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Hides the button. Without a label the text isn't reset, so it stays at "Get" and doesn't
    // return to the template's "Buy".
    tile->ShowBuyButton(false, nullptr, std::nullopt);
    EXPECT_FALSE(tile->purchaseButton->activeSelf());
    EXPECT_EQ(tile->purchaseButton->GetComponent<TolvanButton>()->TextComponent->text(), "Get");
}

TEST_F(EquipmentItemUiTest, OverlaysAndMarkersFollowTheirSwitches) {
    EquipmentItemUi* tile = MakeTile();
    tile->SetLocked(true);
    EXPECT_TRUE(tile->lockedRoot->activeSelf());
    EXPECT_EQ(tile->lockedText->text(), Loca::GetExternal("building_menu.entry.locked"));
    // Guards the comparison above, which would also pass if the lookup and the label were both
    // empty.
    EXPECT_FALSE(tile->lockedText->text().empty());
    tile->SetLocked(false);
    EXPECT_FALSE(tile->lockedRoot->activeSelf());

    tile->ShowBalancingError(true);
    EXPECT_TRUE(tile->balancingErrorMarker->activeSelf());
    tile->ShowBalancingError(false);
    EXPECT_FALSE(tile->balancingErrorMarker->activeSelf());

    tile->SetPackageAmount(true, 12);
    EXPECT_TRUE(tile->packageAmountRoot->activeSelf());
    EXPECT_EQ(tile->packageAmountText->text(), "12");
    // Hiding passes a different amount, 3, and only the visibility is checked after it.
    tile->SetPackageAmount(false, 3);
    EXPECT_FALSE(tile->packageAmountRoot->activeSelf());
}

TEST_F(EquipmentItemUiTest, TheNotificationBadgeIsFoundOnceAndCountsOneOrNothing) {
    EquipmentItemUi* tile = MakeTile();
    // The handle is empty until the first SetDisplayNotification call looks the badge up. After
    // that the switch is shown as a count: 1 for on, 0 for off.
    EXPECT_FALSE(tile->notificationBadge);
    tile->SetDisplayNotification(true);
    ASSERT_TRUE(tile->notificationBadge);
    EXPECT_EQ(tile->notificationBadge->Value(), 1);
    tile->SetDisplayNotification(false);
    EXPECT_EQ(tile->notificationBadge->Value(), 0);
}

TEST_F(EquipmentItemUiTest, TheRefillTimerFormatsTheTimeLeftAndHidesWhenAsked) {
    EquipmentItemUi* tile = MakeTile();
    tile->SetRefillTimerLeft(true, 3'723'000);
    EXPECT_TRUE(tile->refillTimerRoot->activeSelf());
    // The expected text comes from the same formatter with the same arguments. The test fixes that
    // the tile passes the value on, not what the format looks like.
    EXPECT_EQ(tile->refillTimerText->text(), TimeFormatter::FormatTimeString(3'723'000, true));
    // Hiding ignores the time that is passed: the text keeps the earlier value and isn't rewritten
    // for 0.
    tile->SetRefillTimerLeft(false, 0);
    EXPECT_FALSE(tile->refillTimerRoot->activeSelf());
    EXPECT_EQ(tile->refillTimerText->text(), TimeFormatter::FormatTimeString(3'723'000, true));
}

TEST_F(EquipmentItemUiTest, TheEditorLabelIsHiddenAtCreationUntilSet) {
    EquipmentItemUi* tile = MakeTile();
    EXPECT_FALSE(tile->npcEditorItemLabel->gameObject()->activeSelf());
    tile->SetNpcEditorItemLabel("npc_hat_03");
    EXPECT_TRUE(tile->npcEditorItemLabel->gameObject()->activeSelf());
    EXPECT_EQ(tile->npcEditorItemLabel->text(), "npc_hat_03");
}

TEST_F(EquipmentItemUiTest, TilesOfOneGroupAreASingleChoice) {
    auto* group = GameObject::Create("Grid")->AddComponent<engine::ToggleGroup>();
    // Lets the group have no toggle on, which is how both tiles should start before the first
    // choice.
    group->allowSwitchOff = true;
    EquipmentItemUi* first = MakeTile();
    EquipmentItemUi* second = MakeTile();
    first->SetToggleGroup(group);
    second->SetToggleGroup(group);
    std::vector<bool> firstChanges;
    // Added before the first selection so that it sees both changes: true when the first tile is
    // chosen, and false when choosing the second makes the group switch it off.
    first->toggle->onValueChanged.AddListener([&](bool on) { firstChanges.push_back(on); });
    first->SetToggleSelected(true);
    second->SetToggleSelected(true);
    EXPECT_FALSE(first->toggle->isOn());
    EXPECT_TRUE(second->toggle->isOn());
    EXPECT_EQ(firstChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(group->toggles().size(), 2u);
}

TEST_F(EquipmentItemUiTest, ATapPostsTheClickEventOncePerTapWithThePointerData) {
    EquipmentItemUi* tile = MakeTile();
    std::vector<Vector2> taps;
    // The handler stores the position and not the pointer, since the event data belongs to the
    // click being reported. The second tap has to add exactly one more entry.
    tile->OnPointerClickExternalHandler().Subscribe(
        Delegate<engine::PointerEventData*>([&](engine::PointerEventData* data) { taps.push_back(data->position); }));
    TapCenterOf(tile->gameObject());
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].x, 200);
    EXPECT_FLOAT_EQ(taps[0].y, 200);
    TapCenterOf(tile->gameObject());
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(EquipmentItemUiTest, OnlyAGameModeTileGetsAPointerTriggerWithTheTooltipDelay) {
    EXPECT_EQ(MakeTile()->gameObject()->GetComponent<PointerEventsTrigger>(), nullptr);
    // Has to be set before the next MakeTile, because the tile decides at its creation whether it
    // gets a trigger. The tile above was made without a window manager and has none.
    Game::UI() = engine::Handle<UiManager>(GameObject::CreateWithRectTransform("UI")->AddComponent<UiManager>());
    auto* trigger = MakeTile()->gameObject()->GetComponent<PointerEventsTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->triggerDelayMillis, 420);
}

}  // namespace
}  // namespace tolvan::testing
