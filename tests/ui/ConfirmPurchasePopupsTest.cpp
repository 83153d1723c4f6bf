// The way from a price to paying it: the purchase, spend and substitution popups, what OK
// does when the player cannot pay (the coins or gems shop tab, the can't-buy notice, the
// caller's own action), the rows, the cancel under the interaction lock and the price
// button.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/records/Price.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "ui/popups/ConfirmSpendItemUi.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/PopupTestSupport.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Flour;
using testing::Gems;
using testing::Wheat;

// Checks what a tap on OK does for a price the player can or cannot pay, in the purchase, spend
// and substitution popups. A test usually sets the wallet and storage, opens a popup whose rows
// and OK button reflect the shortfall, and then taps. The purchase cases run one flow through a
// table of outcomes; the substitution cases do the same around the exact gem cost. The other tests
// share a fixture with a helper for purchase popups. Wallet, lock and event bus are reached
// through the global Game, so changes made there affect a popup that is already open.
struct PurchaseCase {
    const char* name;
    std::vector<DescAmount> wallet;
    std::map<int32_t, int32_t> storage;
    std::vector<DescAmount> price;
    bool canSkipWithGems;
    bool okInteractable;
    // After tapping OK:
    bool confirmed;
    const char* shopTab;
    bool cantBuyNotice;
};

class PurchaseFlowTest : public testing::PopupTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseFlowTest, OkPaysOrLeadsToTheShopTabOrTheCantBuyNotice) {
    const PurchaseCase& c = GetParam();
    Own(c.wallet, c.storage);
    int confirmed = 0;
    ConfirmPurchaseUi* popup = manager->OpenElement<ConfirmPurchaseUi>([&](ConfirmPurchaseUi& p) {
        p.Setup(
            Price::CreatePrice(c.price), "h", "b", "ok", "cancel", [&] { ++confirmed; }, {}, c.canSkipWithGems);
    });
    ASSERT_NE(popup, nullptr);
    // OK can be tapped when the price is covered or when canSkipWithGems is set; without either,
    // as in the last case, it is disabled.
    EXPECT_EQ(popup->okButton->interactable(), c.okInteractable);

    // In the last case this tap meets a disabled button, so nothing is confirmed, no shop opens
    // and no notice appears.
    Tap(popup->okButton.Get());

    EXPECT_EQ(confirmed, c.confirmed ? 1 : 0);
    EXPECT_EQ(Shown<ConfirmPurchaseUi>(), !c.confirmed);
    EXPECT_EQ(ShopTab(), c.shopTab);
    EXPECT_EQ(Shown<NotificationPopup>(), c.cantBuyNotice);
}

// An entry of 0 wheat counts as covered, so ShortOfCoins lacks just 40 - 10 = 30 coins and goes to
// the coins tab. ShortOfItemsOnly has coins enough but 1 wheat of 3, which ends in the notice
// instead of a shop tab. An empty price counts as paid without owning anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseFlowTest,
    ::testing::Values(
        PurchaseCase{"Affordable",
                     {{Coins, 100}},
                     {{Wheat, 3}},
                     {{Coins, 40}, {Wheat, 3}},
                     false,
                     true,
                     true,
                     "closed",
                     false},
        PurchaseCase{"EmptyPrice", {}, {}, {}, false, true, true, "closed", false},
        PurchaseCase{"ShortOfCoins", {{Coins, 10}}, {}, {{Wheat, 0}, {Coins, 40}}, true, true, false, "coins", false},
        PurchaseCase{"ShortOfGems", {{Gems, 1}}, {}, {{Gems, 5}}, true, true, false, "gems", false},
        PurchaseCase{"ShortOfItemsOnly",
                     {{Coins, 100}},
                     {{Wheat, 1}},
                     {{Coins, 10}, {Wheat, 3}},
                     true,
                     true,
                     false,
                     "closed",
                     true},
        PurchaseCase{"ShortWithoutSkipKeepsOkDisabled",
                     {{Coins, 10}},
                     {},
                     {{Coins, 40}},
                     false,
                     false,
                     false,
                     "closed",
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

class ConfirmPurchasePopupsTest : public testing::PopupTest {
protected:
    // Passes false for canSkipWithGems, so OK follows what the player owns. The cancel action is
    // moved out inside the opening callback, so a second run of that callback would no longer have
    // it.
    ConfirmPurchaseUi* OpenPurchase(const Price& price, std::function<void()> cancel = {}) {
        return manager->OpenElement<ConfirmPurchaseUi>([&](ConfirmPurchaseUi& p) {
            p.Setup(
                price, "h", "b", "ok", "cancel", [] {}, std::move(cancel), false);
        });
    }
    std::vector<std::string> RowTexts(ConfirmPurchaseBasePopup* popup) {
        std::vector<std::string> texts;
        for (const auto& slot : popup->slots) texts.push_back(slot->iconTextContainer->textMesh->text());
        return texts;
    }
};

TEST_F(ConfirmPurchasePopupsTest, TheCantBuyNoticeOkPostsTheConfirmIdentifierAndLeavesThePopupOpen) {
    Own({{Coins, 100}}, {});
    std::vector<std::string> interacted;
    // Subscribed before the popup opens, so the list covers both taps. A payload of another type
    // gives a null pointer from As and is left out.
    const EventSubscription seen =
        testing::TestIsolation::Subscribe(TolvanEvent::UiElementInteracted, EventHandler([&](const EventPayload& data) {
                                     if (const auto* text = data.As<std::string>()) interacted.push_back(*text);
                                 }));
    ConfirmPurchaseUi* popup = manager->OpenElement<ConfirmPurchaseUi>([](ConfirmPurchaseUi& p) {
        // No wheat is owned and the last argument lets OK be tapped anyway, which is the way to
        // the notice.
        p.Setup(
            Price::CreatePrice(Wheat, 2), "h", "b", "ok", "cancel", [] {}, {}, true);
    });
    Tap(popup->okButton.Get());
    NotificationPopup* notice = Cached<NotificationPopup>();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->buttonsContainer->childCount(), 1);

    Tap(notice->buttonsContainer->GetChild(0)->gameObject()->GetComponent<TolvanButton>());

    EXPECT_THAT(interacted, ::testing::ElementsAre("ConfirmSpendPopup.Button.Complete"));
    EXPECT_FALSE(Shown<NotificationPopup>());
}

TEST_F(ConfirmPurchasePopupsTest, ASpendThatCannotBePaidRunsItsOwnActionAndNeverTheShop) {
    Own({{Coins, 1}});
    int notAffordable = 0;
    int confirmed = 0;
    ConfirmSpendUi* popup = manager->OpenElement<ConfirmSpendUi>([&](ConfirmSpendUi& p) {
        // The action after the confirm one differs between the popups: here it runs when the price
        // cannot be paid, while ConfirmPurchaseUi takes its cancel action in that place.
        p.Setup(
            Price::CreatePrice(Coins, 40), "h", "b", "ok", "cancel", [&] { ++confirmed; }, [&] { ++notAffordable; },
            true);
    });

    Tap(popup->okButton.Get());

    EXPECT_EQ(notAffordable, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(ShopTab(), "closed");
    EXPECT_TRUE(Shown<ConfirmSpendUi>());
}

struct SubstitutionCase {
    const char* name;
    int gemsOwned;
    bool bought;
    const char* shopTab;
};

class SubstitutionTest : public testing::PopupTest, public ::testing::WithParamInterface<SubstitutionCase> {};

TEST_P(SubstitutionTest, EnoughGemsBuyTheMissingPartElseTheGemsShopOpens) {
    // 40 coins of 100 owned... short 60 coins (6 gems) and 2 wheat (3 gems): 9 gems.
    Own({{Coins, 40}, {Gems, GetParam().gemsOwned}}, {{Wheat, 1}});
    int bought = 0;
    // Offer is given the full price; the popup's own price then holds just the missing part, 100 -
    // 40 = 60 coins and 3 - 1 = 2 wheat.
    ConfirmPurchaseSubstitutionPopup* popup = ConfirmPurchaseSubstitutionPopup::Offer(
        *manager, Price::CreatePrice({{Coins, 100}, {Wheat, 3}}), "h", "b", "cancel", [&] { ++bought; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->purchaseGemCost, 9);
    EXPECT_EQ(popup->price.entries, (std::vector<DescAmount>{{Coins, 60}, {Wheat, 2}}));
    EXPECT_EQ(popup->buyButton->Button->TextComponent->text(), "9");

    Tap(popup->okButton.Get());

    EXPECT_EQ(bought, GetParam().bought ? 1 : 0);
    EXPECT_EQ(Shown<ConfirmPurchaseSubstitutionPopup>(), !GetParam().bought);
    EXPECT_EQ(ShopTab(), GetParam().shopTab);
}

// The stocks of 9 and 8 sit on either side of the cost, so exactly enough must buy and one gem
// less must not.
INSTANTIATE_TEST_SUITE_P(Cases, SubstitutionTest,
                         ::testing::Values(SubstitutionCase{"ExactlyEnough", 9, true, "closed"},
                                           SubstitutionCase{"OneShort", 8, false, "gems"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmPurchasePopupsTest, ACancelTheLockRefusesLeavesThePopupOpenAndRunsNoCancelAction) {
    Own({{Coins, 100}});
    int cancelled = 0;
    ConfirmPurchaseUi* popup = OpenPurchase(Price::CreatePrice(Coins, 10), [&] { ++cancelled; });
    Game::LockManager().UiLockAll = true;

    popup->Cancel();

    EXPECT_TRUE(Shown<ConfirmPurchaseUi>());
    EXPECT_EQ(cancelled, 0);

    // The same popup is cancelled again once the lock is off. The action then runs once, so the
    // refused attempt neither used it up nor kept it for later.
    Game::LockManager().UiLockAll = false;
    popup->Cancel();
    EXPECT_FALSE(Shown<ConfirmPurchaseUi>());
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ConfirmPurchasePopupsTest, TenEntriesShowNineRowsAndTheTenthStillDecidesOk) {
    Own({{Coins, 100}}, {{Wheat, 100}});
    // Nine separate entries of 1 coin, not merged into one, fill the nine rows. Flour comes tenth
    // and is not owned, so the price stays uncovered although no row shows it.
    std::vector<DescAmount> entries(9, DescAmount(Coins, 1));
    entries.emplace_back(Flour, 1);
    // The warning is written while the popup opens, so the capture has to begin before that.
    testing::LogCapture log;
    ConfirmPurchaseUi* popup = OpenPurchase(Price::CreatePrice(entries));

    EXPECT_EQ(popup->slots.size(), 9u);
    EXPECT_EQ(popup->currenciesRoot->childCount(), 9);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "ConfirmPurchasePopup.UpdatePrice(): Display of needed price components is truncated to 9"));
    EXPECT_FALSE(popup->okButton->interactable());
}

TEST_F(ConfirmPurchasePopupsTest, RowsShowOwnedAgainstRequiredAndOnlyShortRowsOfferQuickHelp) {
    Own({{Coins, 100}}, {{Wheat, 1}});
    ConfirmPurchaseUi* popup = OpenPurchase(Price::CreatePrice({{Coins, 40}, {Wheat, 3}}));
    ASSERT_EQ(popup->slots.size(), 2u);
    // 100 coins cover the 40, so the first row offers no help; 1 wheat of 3 is short, so the
    // second does.
    EXPECT_FALSE(popup->slots[0]->helperButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->slots[1]->helperButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->slots[1]->uiElementIdentifier, "ConfirmSpendPopup.Button.Help.1001");
}

TEST_F(ConfirmPurchasePopupsTest, AWalletChangeRebuildsTheRowsAndOk) {
    Own({{Coins, 10}});
    ConfirmPurchaseUi* popup = OpenPurchase(Price::CreatePrice(Coins, 40));
    EXPECT_FALSE(popup->okButton->interactable());

    // The wallet is changed before the event goes out, so a listener that reads it finds the new
    // amount. The event carries the change, 50 - 10 = 40, and the new amount.
    Game::Wallet().SetWalletData({{Coins, 50}});
    Game::EventBus().Post(TolvanEvent::OnCurrencyUpdated, CurrencyChangeNotification{40, {Coins, 50}});

    EXPECT_TRUE(popup->okButton->interactable());
}

TEST_F(ConfirmPurchasePopupsTest, AQuickHelpTapClosesTheParentWindowAndThePopup) {
    Own({{Coins, 0}});
    ShopUi::OpenTab(ShopType::Coins);
    ShopUi* parent = Cached<ShopUi>();
    ConfirmPurchaseSubstitutionPopup* popup =
        manager->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& p) {
            // The shop is handed over as the parent window. With 0 coins owned the single row is
            // short, so it has a help button to tap.
            p.Setup(Price::CreatePrice(Coins, 5), 1, "h", "b", "c", {}, parent);
        });
    ASSERT_EQ(popup->slots.size(), 1u);

    Tap(popup->slots[0]->helperButton.Get());

    EXPECT_FALSE(Shown<ConfirmPurchaseSubstitutionPopup>());
    // The parent went first; quick help then shows where coins come from: the shop at their tab.
    EXPECT_TRUE(Shown<ShopUi>());
}

TEST_F(ConfirmPurchasePopupsTest, APriceButtonWithoutEntriesShowsNotAvailable) {
    ConfirmPurchaseSubstitutionPopup* popup = manager->OpenElement<ConfirmPurchaseSubstitutionPopup>();
    ButtonBuy* button = popup->buyButton.Get();
    testing::LogCapture log;

    button->Setup(Price::CreateEmpty());
    EXPECT_EQ(button->Button->TextComponent->text(), "N/A");
    button->Setup(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The price set for the button is either null or has no entries!"));

    // With several entries the caption gives one amount: the 7 gems, not the 3 coins.
    button->Setup(Price::CreatePrice({{Gems, 7}, {Coins, 3}}));
    EXPECT_EQ(button->Button->TextComponent->text(), "7");
}

}  // namespace
}  // namespace tolvan
