// The blacksmith's tool-upgrade window from the shipped records: only tools with an upgrade
// path are listed, the selected tool's next level with its price and what it opens up, the
// level lock, the premium offer for a missing cost, the upgrade request and the close, and
// the refresh on a new tool list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/ToolBelt.h"
#include "buildings/records/UiBuildingDesc.h"
#include "buildings/ui/ToolUpgradeItemUi.h"
#include "buildings/ui/ToolUpgradeUi.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "protocol/ToolUpgradeRequestModule.h"
#include "support/HundredPerLevelCurve.h"
#include "support/TestBundles.h"
#include "ui/ShippedRecordsTest.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kCoins = 50001;
constexpr int32_t kGems = 50002;
constexpr int32_t kBlacksmith = 230092;

class ToolUpgradeUiTest : public testing::ShippedRecordsTest {
protected:
    void SetUp() override {
        // The base goes first: the lines below already use the front end and its design data.
        ShippedRecordsTest::SetUp();
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        // Hands, axe level 1 (level 2 of the axe: level 2, 150 coins) and the fishing rod.
        Game::ToolBelt().UpdateToolList({{1, 40001}, {2, 40002}, {8, 40031}});
        menus = testing::TestIsolation::Listen<TolvanEvent::MenuButtonPressed>(
            [this](const std::string& menu) { opened.push_back(menu); });
    }
    // Fixed texts keep the expected strings apart from the shipped wording; {level} is a
    // placeholder that gets filled in, as in "Needs level 2".
    std::vector<StringPair> Texts() const override {
        return {{"tool.axe", "Axe"}, {"toolupgrade.levelrequired", "Needs level {level}"}};
    }
    // Experience is a running total at 100 points a level: level 1 is 0 points, level 2 is 100.
    // Both currencies are set each time, so leaving out the gems means having none.
    static void Have(int level, int coins, int gems = 0) {
        Game::PlayerExp().SetTotal((level - 1) * 100);
        Game::Wallet().SetWalletData({{kCoins, coins}, {kGems, gems}});
    }
    // Goes through the blacksmith's record, which names the window to show. Null comes back when
    // the record or the window is missing, so callers check before use; the step lets the opening
    // take effect before anything is read.
    ToolUpgradeUi* OpenWindow() {
        const auto desc = FrontEnd::Instance()->DesignDB().GetById<UiBuildingDesc>(kBlacksmith);
        EXPECT_NE(desc, nullptr);
        if (desc == nullptr) return nullptr;
        auto* window = manager->CreateChild<ToolUpgradeUi>(desc->WindowUiToShow);
        if (window != nullptr) window->Open();
        Step();
        return window;
    }
    static std::vector<std::string> ListedTools(ToolUpgradeUi& window) {
        std::vector<std::string> names;
        for (int i = 0; i < window.toolList->childCount(); ++i)
            names.push_back(window.toolList->GetChild(i)->gameObject()->GetComponent<ToolUpgradeItemUi>()->text->text());
        return names;
    }
    // A window on its way out may still be marked as shown, so both flags are needed.
    bool WindowShown(ToolUpgradeUi& window) const { return window.IsShown && !window.IsClosing; }

    // Declared before the subscription, so it is destroyed after it and the listener has a live
    // list to write to for as long as it exists.
    std::vector<std::string> opened;
    EventSubscription menus;
};

TEST_F(ToolUpgradeUiTest, OnlyToolsWithAnUpgradePathAreListedWithTheNextLevelAndItsPrice) {
    Have(2, 500);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"ToolUpgrades"});
    // Hands and fishing rod are owned as well but have no upgrade path, so the axe is the only
    // row.
    EXPECT_EQ(ListedTools(*window), std::vector<std::string>{"Axe"});
    EXPECT_EQ(window->upgradeLevel->text(), "2");
    EXPECT_TRUE(window->upgradeContainer->activeSelf());
    EXPECT_TRUE(window->upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->levelLockedContainer->activeSelf());
    ASSERT_EQ(window->upgradePriceList->childCount(), 1);
    auto* entry = window->toolList->GetChild(0)->gameObject()->GetComponent<ToolUpgradeItemUi>();
    EXPECT_TRUE(entry->levelUpAvailable->activeSelf());
    // The first row is the one selected on opening, which is why it carries the active colour.
    EXPECT_EQ(entry->buttonBackground->color(), entry->toolItemActive);
}

TEST_F(ToolUpgradeUiTest, BelowTheNextLevelsRequirementTheButtonGivesWayToTheLock) {
    // 500 coins would cover the price of 150, so the level alone brings up the lock.
    Have(1, 500);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->upgradeButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->levelLockedContainer->activeSelf());
    EXPECT_EQ(window->levelLockedText->text(), "Needs level 2");
    auto* entry = window->toolList->GetChild(0)->gameObject()->GetComponent<ToolUpgradeItemUi>();
    EXPECT_FALSE(entry->levelUpAvailable->activeSelf());
}

TEST_F(ToolUpgradeUiTest, AnAffordableUpgradeAsksForItAndClosesTheWindow) {
    Have(2, 500);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(window->upgradeButton.Get());
    ASSERT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>().size(), 1u);
    // Names the axe now owned, level 1, not the 40003 it is to become.
    EXPECT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>()[0]->descId, 40002);
    EXPECT_FALSE(WindowShown(*window));
}

TEST_F(ToolUpgradeUiTest, AMissingCostIsOfferedForGemsAndTheConfirmationSendsTheSameRequest) {
    // The price is 150 coins and 100 are there, so 50 are missing; that comes to 0.5 gems, charged
    // as 1, and the 10 gems cover it.
    Have(2, 100, 10);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(window->upgradeButton.Get());
    // The request has to wait for the confirmation: the tap brings up the popup, and nothing is
    // sent until Confirm().
    EXPECT_TRUE(sender.Sent<protocol::ToolUpgradeRequestModule>().empty());
    auto* popup = manager->FindCachedUiElement<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->purchaseGemCost, 1) << "50 coins at 0.01 gems each, rounded up";
    popup->Confirm();
    ASSERT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>()[0]->descId, 40002);
    EXPECT_FALSE(WindowShown(*window));
}

TEST_F(ToolUpgradeUiTest, ANewToolListRefreshesTheWindowAndTheLastLevelShowsNoUpgrade) {
    Have(2, 500);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // 40003 is the axe's last level. It stays listed although nothing follows it, and only the
    // upgrade parts are hidden.
    Game::ToolBelt().UpdateToolList({{1, 40001}, {2, 40003}});
    Step();
    ASSERT_EQ(ListedTools(*window), std::vector<std::string>{"Axe"});
    EXPECT_FALSE(window->upgradeContainer->activeSelf());
    EXPECT_FALSE(window->upgradeLevelContainer->activeSelf());
    EXPECT_EQ(window->upgradeText->text(), "Axe");
}

TEST_F(ToolUpgradeUiTest, ASelectedIndexBeyondTheListFallsBackToTheFirstEntry) {
    Have(2, 500);
    ToolUpgradeUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // One row is listed, so index 0 is the only valid one. A selection made in a longer list can
    // be out of range once a shorter one arrives, so the update has to bring it back.
    window->selectedToolIndex = 4;
    window->UpdateList();
    EXPECT_EQ(window->selectedToolIndex, 0);
}

}  // namespace
}  // namespace tolvan
