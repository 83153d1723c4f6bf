// The storage window the storage barn ships: its listing in the storage's order by tab, the
// fill level, the panels beside a tapped stack, and selling without a prediction.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "production/Storage.h"
#include "production/ui/StorageUi.h"
#include "protocol/SellItemRequestModule.h"
#include "protocol/StorageResponseModule.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/UiUtils.h"
#include "support/TestBundles.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {
namespace {

// Opens the storage window from the template in the shipped barn record and checks its list, tabs,
// panels and selling. Store feeds the shared storage a server message, the window builds its
// entries from it, and the tests read them back through DisplayedEntries or tap them. A tap opens
// the sell or the info panel, depending on the item's record. Selling sends a request, and the
// list changes once another message arrives.
constexpr int32_t kFirstItem = 21000;

class StorageUiTest : public tolvan::testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // Thirteen resources that may be sold and one crop that may not.
        for (int32_t i = 0; i < 14; ++i) {
            auto item = std::make_shared<ItemDesc>();
            item->id = kFirstItem + i;
            item->name = "item" + std::to_string(i);
            item->itemType = i < 13 ? ItemType::RESOURCE : ItemType::CROP;
            item->sellFromBarn = i < 13;
            // At 3 a piece, the price label has to show three times the chosen amount.
            item->baseSellPrice = 3.0f;
            db.Register(item);
        }
        std::ifstream in(tolvan::testing::TestBundles::AppSourceFolder() / "design-farm.bundle.json");
        const nlohmann::json bundle = nlohmann::json::parse(in);
        // The template is read from the app's own design bundle, so a change to the barn's window
        // there reaches these tests.
        const nlohmann::json& barn = bundle["assets"]["Assets/GameData/Buildings/barn.asset"];
        engine::GameObject* made = manager->CreateChild(engine::Template(barn["WindowUiToShow"]));
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the window without a null check.
        ASSERT_NE(made, nullptr);
        window = made->GetComponent<StorageUi>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // A fresh storage replaces the shared one, so neither stacks nor capacity carry over to
        // the next test.
        Game::Items() = Storage();
        ShippedWindowTest::TearDown();
    }
    static void Store(const std::vector<std::pair<int32_t, int32_t>>& items, int32_t capacity) {
        protocol::StorageResponseModule message;
        message.capacity = capacity;
        for (const auto& [descId, amount] : items) message.items.emplace_back(descId, amount);
        // Goes through the message form of Update. An open window follows this without a
        // separately posted event, which the selling test relies on.
        Game::Items().Update(message);
    }
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        // The record is dereferenced unchecked, so every displayed entry has to hold a real item.
        for (const auto& entry : window->DisplayedEntries()) ids.push_back(entry->item.Desc->id);
        return ids;
    }

    StorageUi* window = nullptr;
};

TEST_F(StorageUiTest, TheWindowListsTheStacksInTheStoragesOrderWithTheFillLevel) {
    Store({{kFirstItem + 2, 5}, {kFirstItem, 7}, {kFirstItem + 13, 1}}, 50);
    window->Open();
    // The list keeps the order of the message and does not sort by id.
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{kFirstItem + 2, kFirstItem, kFirstItem + 13}));
    EXPECT_EQ(window->DisplayedEntries()[1]->amountLabel->text(), "7");
    EXPECT_FALSE(window->labelEmpty->activeSelf());
    // 5 + 7 + 1 = 13. The number stands inside a colour tag, so the search starts at the end of
    // the opening tag and leaves the colour itself open.
    EXPECT_NE(window->capacityText->text().find(">13</color>/50"), std::string::npos) << window->capacityText->text();
    EXPECT_FLOAT_EQ(window->capacityProgressBar->value(), 13.0f / 50.0f);
}

TEST_F(StorageUiTest, TabsFilterByKindAndAnEmptyKindShowsTheEmptyLabel) {
    Store({{kFirstItem, 7}, {kFirstItem + 13, 1}}, 50);
    window->Open();
    ASSERT_EQ(window->Tabs().size(), 6u);
    struct Case {
        std::size_t tab;
        std::vector<int32_t> listed;
    };
    // Tab 1 lists the resource, tab 4 the crop, and tab 0 both. Tab 0 comes last so that the empty
    // label, shown for tab 5, has to go away again.
    const std::vector<Case> cases = {{1, {kFirstItem}}, {4, {kFirstItem + 13}}, {5, {}}, {0, {kFirstItem, kFirstItem + 13}}};
    for (const Case& c : cases) {
        StorageTabUi* tab = window->Tabs()[c.tab].Get();
        // Passes each tab's own filter straight to the window, without a tap.
        window->SetFilter(tab, tab->filter);
        EXPECT_EQ(ListedIds(), c.listed) << "tab " << c.tab;
        EXPECT_EQ(window->labelEmpty->activeSelf(), c.listed.empty()) << "tab " << c.tab;
        EXPECT_EQ(window->ActiveTab(), tab);
    }
}

TEST_F(StorageUiTest, TheFirstFourColumnsOpenTheirPanelOnTheRightTheLastTwoOnTheLeft) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (int32_t i = 0; i < 13; ++i) items.emplace_back(kFirstItem + i, 4);
    Store(items, 100);
    window->Open();
    ASSERT_EQ(window->DisplayedEntries().size(), 13u);
    for (std::size_t k = 0; k < 13; ++k) {
        Tap(window->DisplayedEntries()[k]->button.Get());
        // The grid has six columns. Stack 3 is in the fourth and opens to the right, stack 4 opens
        // to the left, and stack 12 starts the third row and opens to the right again.
        const bool right = k % 6 < 4;
        EXPECT_TRUE(window->sellPanel->gameObject()->activeSelf()) << k;
        // The arrow is on the side facing the stack, so a panel on the right shows its left arrow.
        EXPECT_EQ(window->sellPanel->leftArrow->activeSelf(), right) << k;
        EXPECT_EQ(window->sellPanel->rightArrow->activeSelf(), !right) << k;
        EXPECT_TRUE(window->popupCloseArea->activeSelf()) << k;
    }
}

TEST_F(StorageUiTest, ThePanelStandsBesideTheTappedStackOnItsSide) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (int32_t i = 0; i < 6; ++i) items.emplace_back(kFirstItem + i, 4);
    Store(items, 100);
    window->Open();
    // The first and the last column, one for each side.
    for (const std::size_t k : {std::size_t{0}, std::size_t{5}}) {
        StorageItemUi* entry = window->DisplayedEntries()[k].Get();
        Tap(entry->button.Get());
        std::array<engine::Vector3, 4> corners;
        UiUtils::GetViewportCornersBLTLTRBR(*dynamic_cast<engine::RectTransform*>(entry->transform()), corners);
        // Both sides measure from the same corner of the entry; the offset alone decides where the
        // panel goes.
        const engine::Vector3 expected =
            corners[3] + (k < 4 ? StorageUi::SellPanelOffsetRight : StorageUi::SellPanelOffsetLeft);
        auto* panel = dynamic_cast<engine::RectTransform*>(window->sellPanel->transform());
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->anchorMin().x, expected.x, 1e-4f) << k;
        EXPECT_NEAR(panel->anchorMin().y, expected.y, 1e-4f) << k;
        // Equal anchors pin the panel to a single point, so it is placed by that point and not
        // stretched between two.
        EXPECT_EQ(panel->anchorMin(), panel->anchorMax()) << k;
    }
}

TEST_F(StorageUiTest, AStackThatMayNotBeSoldOpensTheInfoPanel) {
    // The last item is the crop, whose record has sellFromBarn switched off.
    Store({{kFirstItem + 13, 3}}, 50);
    window->Open();
    Tap(window->DisplayedEntries()[0]->button.Get());
    EXPECT_TRUE(window->infoPanel->gameObject()->activeSelf());
    EXPECT_FALSE(window->sellPanel->gameObject()->activeSelf());
}

TEST_F(StorageUiTest, TheSellAmountStartsAtHalfTheStackAndStaysWithinOneAndTheStack) {
    struct Case {
        int32_t stack;
        int32_t start;
    };
    // The start is half the stack rounded down, but at least 1: 9 gives 4, 7 gives 3, and 1 gives
    // 1 instead of 0.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{9, 4}, Case{7, 3}}) {
        Store({{kFirstItem, c.stack}}, 50);
        window->Open();
        Tap(window->DisplayedEntries()[0]->button.Get());
        StorageSellPanelUi* panel = window->sellPanel.Get();
        EXPECT_EQ(panel->sellAmount, c.start) << c.stack;
        EXPECT_EQ(panel->labelAmount->text(), "x" + std::to_string(c.start));
        EXPECT_EQ(panel->labelPrice->text(), std::to_string(3 * c.start));
        // Two presses more than the stack holds, so the amount is pushed against its limit from
        // any start; the loop below does the same towards 1.
        for (int i = 0; i < c.stack + 2; ++i) panel->OnAmountIncrease();
        EXPECT_EQ(panel->sellAmount, c.stack) << "plus stops at the stack";
        for (int i = 0; i < c.stack + 2; ++i) panel->OnAmountDecrease();
        EXPECT_EQ(panel->sellAmount, 1) << "minus stops at 1";
        // Closed and stepped, so the next case opens the window afresh with its own stack.
        window->Close();
        Step();
    }
}

TEST_F(StorageUiTest, SellingAsksTheServerAndTheListChangesOnlyWithItsAnswer) {
    Store({{kFirstItem, 9}}, 50);
    window->Open();
    Tap(window->DisplayedEntries()[0]->button.Get());
    StorageSellPanelUi* panel = window->sellPanel.Get();
    Tap(panel->buttonSell.Get());
    const auto sold = sender.Sent<protocol::SellItemRequestModule>();
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->descId, kFirstItem);
    // Half of 9 rounded down, the amount the panel starts with, since no plus or minus was
    // pressed.
    EXPECT_EQ(sold[0]->amount, 4);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(window->DisplayedEntries()[0]->amountLabel->text(), "9") << "nothing predicted";
    // The server's answer, 9 - 4 = 5, shows in the open window at once, with no step in between.
    Store({{kFirstItem, 5}}, 50);
    EXPECT_EQ(window->DisplayedEntries()[0]->amountLabel->text(), "5");
}

TEST(StorageFillStateTest, TheFreeRoomAgainstTheThresholdDecidesTheColour) {
    struct Case {
        int32_t occupied;
        int32_t capacity;
        StorageFillState state;
    };
    // With a threshold of 20, 179 of 200 leaves 21 free and is Default, while 180 leaves exactly
    // 20 and is already Critical. No free room or less is Full, which also covers a storage with
    // capacity 0.
    const std::vector<Case> cases = {{179, 200, StorageFillState::Default},
                                     {180, 200, StorageFillState::Critical},
                                     {200, 200, StorageFillState::Full},
                                     {230, 200, StorageFillState::Full},
                                     {0, 0, StorageFillState::Full}};
    for (const Case& c : cases)
        EXPECT_EQ(StorageUi::FillState(c.occupied, c.capacity, 20), c.state) << c.occupied << "/" << c.capacity;
}

}  // namespace
}  // namespace tolvan
