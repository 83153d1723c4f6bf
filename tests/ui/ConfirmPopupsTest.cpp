// The general popups: the yes/no question with its countdown and skip modes, the
// notification with added buttons and item rows, and the upgrade confirmation that hands
// an unpaid price to the gems shop or the substitution popup.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/records/Price.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmUpgradePopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/PopupTestSupport.h"
#include "ui/widgets/UpgradeCostItemUi.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Gems;
using testing::Wheat;

// Opens popups through the test's manager, taps their buttons and checks what is shown afterwards
// and which action ran. The question's two actions write to one journal, so a single list tells
// both which ran and in what order. The countdown cases build on the same fixture, set an end on
// the server clock and let frames pass. The upgrade cases start from the popup test base instead
// and fill the wallet and the storage first, since the outcome of the tap depends on what the
// player owns.
class ConfirmPopupsTest : public testing::PopupTest {
protected:
    ConfirmPopup* OpenQuestion(ConfirmPopup::CancelBtnColor color = ConfirmPopup::CancelBtnColor::Red) {
        return manager->OpenElement<ConfirmPopup>([&](ConfirmPopup& p) {
            p.Setup(
                "h", "b", "ok", "cancel", [this] { journal.push_back("confirm"); },
                [this] { journal.push_back("cancel"); }, nullptr, color);
        });
    }
    void TapOutside(BaseUiElement* element) {
        Step(1.1);
        engine::PointerEventData data;
        element->exitArea->OnPointerClick(data);
    }
    std::vector<std::string> journal;
};

TEST_F(ConfirmPopupsTest, OkAndCancelCloseAndRunTheirActionButTheHeaderCloseRunsNone) {
    Tap(OpenQuestion()->okButton.Get());
    EXPECT_FALSE(Shown<ConfirmPopup>());
    Tap(OpenQuestion()->cancelButton.Get());
    TapOutside(OpenQuestion());
    Tap(OpenQuestion()->popupHeader->CloseButton.Get());

    EXPECT_FALSE(Shown<ConfirmPopup>());
    // Four popups were closed but three entries are expected: the tap outside counts as the second
    // cancel, and the header's close button adds nothing.
    EXPECT_THAT(journal, ::testing::ElementsAre("confirm", "cancel", "cancel"));
}

TEST_F(ConfirmPopupsTest, ABlueCancelButtonTakesTheBlueCaptionColourOtherwiseTheDefault) {
    ConfirmPopup* popup = OpenQuestion(ConfirmPopup::CancelBtnColor::Blue);
    EXPECT_EQ(popup->cancelButton->TextComponent->color(), popup->buttonColorBlue);
    popup->Close();
    // 7 is cast into the enum to reach the fallback, which is the default caption colour.
    popup = OpenQuestion(static_cast<ConfirmPopup::CancelBtnColor>(7));
    EXPECT_EQ(popup->cancelButton->TextComponent->color(), popup->buttonColorDefault);
}

// One end time for the info popup and what a single frame makes of it. timerText is compared only
// when the popup is still shown, so the empty text of AlreadyOver plays no part.
struct CountdownCase {
    const char* name;
    int64_t endFromNow;  // milliseconds; a huge negative value gives an end below 10000
    bool shownAfterAFrame;
    const char* timerText;
};

class CountdownTest : public ConfirmPopupsTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, TheInfoPopupCountsDownAndClosesItselfAtTheEnd) {
    const int64_t now = ServerTime::GetCurrentServerTime();
    // INT64_MIN is a marker and is not added to the current time: it picks the fixed end 5000,
    // which lies below the 10000 under which no countdown runs.
    const int64_t end = GetParam().endFromNow == INT64_MIN ? 5000 : now + GetParam().endFromNow;
    ConfirmPopup* popup =
        manager->OpenElement<ConfirmPopup>([&](ConfirmPopup& p) { p.SetupInfoWithTimer("h", "b", "ok", end); });
    Step();

    EXPECT_EQ(Shown<ConfirmPopup>(), GetParam().shownAfterAFrame);
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf());
    if (GetParam().shownAfterAFrame) EXPECT_EQ(popup->timerText->text(), GetParam().timerText);
}

// 125500 ms leaves half a second spare for the frame that passes before the check: 125 whole
// seconds remain, and 125 = 2 * 60 + 5 gives 2m 5s. The end of AlreadyOver is 1 ms in the past,
// enough to close the popup on that frame.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownTest,
                         ::testing::Values(CountdownCase{"Running", 125500, true, "2m 5s"},
                                           CountdownCase{"AlreadyOver", -1, false, ""},
                                           CountdownCase{"NoCountdownBelowTenSeconds", INT64_MIN, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmPopupsTest, ARunningCountdownClosesThePopupWhenItEnds) {
    const int64_t end = ServerTime::GetCurrentServerTime() + 12000;
    manager->OpenElement<ConfirmPopup>([&](ConfirmPopup& p) { p.SetupInfoWithTimer("h", "b", "ok", end); });
    // After 11 of the 12 seconds the popup must still be there; the next 1.5 bring the total to
    // 12.5, past the end.
    Frames(11.0);
    EXPECT_TRUE(Shown<ConfirmPopup>());
    Frames(1.5);
    EXPECT_FALSE(Shown<ConfirmPopup>());
}

TEST_F(ConfirmPopupsTest, TheSkipButtonShowsThePriceAndRunsOnlyTheSkipAction) {
    const int64_t end = ServerTime::GetCurrentServerTime() + 600000;
    int skipped = 0;
    ConfirmPopup* popup = manager->OpenElement<ConfirmPopup>([&](ConfirmPopup& p) {
        p.SetupInfoWithTimer("h", "b", "ok", end);
        p.SetSkipButton("unused", Price::CreatePrice(Gems, 12), [&] { ++skipped; });
    });
    EXPECT_FALSE(popup->okButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->skipButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->skipButton->Button->TextComponent->text(), "12");
    // Five seconds of the countdown go by and the price still reads 12, so it does not follow the
    // time left.
    Frames(5.0);
    EXPECT_EQ(popup->skipButton->Button->TextComponent->text(), "12");

    Tap(popup->skipButton->Button.Get());

    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(Shown<ConfirmPopup>());
    // The next question hides the skip button again.
    OpenQuestion();
    // The pointer from the first opening is read again here, which relies on the manager reusing
    // the same ConfirmPopup for the new question.
    EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->okButton->gameObject()->activeSelf());
}

TEST_F(ConfirmPopupsTest, ANotificationButtonWithoutActionStillClosesAndAnUnknownTypeAddsNothing) {
    testing::LogCapture log;
    NotificationPopup* popup = manager->OpenElement<NotificationPopup>([](NotificationPopup& p) {
        p.Setup("h", "b");
        p.SetupNewButton(NotificationPopup::ButtonType::TextButtonBlue, "ok");
        // The cast value 9 has no button behind it: it puts an error in the log, and the calls
        // before and after it still take effect, leaving one button and one item.
        p.SetupNewButton(static_cast<NotificationPopup::ButtonType>(9), "ok");
        p.SetupNewItem(DescAmount(Wheat, 3));
    });
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "NotificationPopup: Trying to create button that is not implemented: 9"));
    ASSERT_EQ(popup->buttonsContainer->childCount(), 1);
    EXPECT_EQ(popup->itemsContainer->childCount(), 1);

    Tap(popup->buttonsContainer->GetChild(0)->gameObject()->GetComponent<TolvanButton>());

    EXPECT_FALSE(Shown<NotificationPopup>());
}

// What the player owns, the price, and where the tap on the upgrade button should lead. A shopTab
// of "closed" means that no shop is expected.
struct UpgradeCase {
    const char* name;
    std::vector<DescAmount> wallet;
    std::map<int32_t, int32_t> storage;
    std::vector<DescAmount> price;
    bool upgraded;
    bool upgradeStaysOpen;
    const char* shopTab;
    std::vector<DescAmount> substitutionPrice;  // empty: no substitution popup
};

class UpgradeTest : public testing::PopupTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeTest, AnUnpaidUpgradeGoesToTheGemsShopOrTheSubstitutionForTheMissingPart) {
    const UpgradeCase& c = GetParam();
    Own(c.wallet, c.storage);
    int upgraded = 0;
    ConfirmUpgradePopup* popup = manager->OpenElement<ConfirmUpgradePopup>([&](ConfirmUpgradePopup& p) {
        p.Setup(
            Price::CreatePrice(c.price), [&] { ++upgraded; }, "h", "s", "ok", "Highlight", "sh", "sm", "sc");
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->subHeaderHighlightText->text(), "Highlight");

    Tap(popup->upgradeButton.Get());

    EXPECT_EQ(upgraded, c.upgraded ? 1 : 0);
    EXPECT_EQ(Shown<ConfirmUpgradePopup>(), c.upgradeStaysOpen);
    EXPECT_EQ(ShopTab(), c.shopTab);
    EXPECT_EQ(Shown<ConfirmPurchaseSubstitutionPopup>(), !c.substitutionPrice.empty());
    if (!c.substitutionPrice.empty())
        EXPECT_EQ(Cached<ConfirmPurchaseSubstitutionPopup>()->price.entries, c.substitutionPrice);
}

// Owning exactly the price is enough, as Paid shows with 50 coins and 2 wheat. Short gems lead to
// the shop while the upgrade popup stays open. In the last case the 2 wheat are covered, so the
// substitution asks just for the coins: 50 - 20 = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeTest,
    ::testing::Values(
        UpgradeCase{"Paid", {{Coins, 50}}, {{Wheat, 2}}, {{Coins, 50}, {Wheat, 2}}, true, false, "closed", {}},
        UpgradeCase{"GemsOnlyShort", {{Gems, 3}}, {}, {{Gems, 5}}, false, true, "gems", {}},
        UpgradeCase{"CoinsAndItemsShort",
                    {{Coins, 20}},
                    {{Wheat, 2}},
                    {{Coins, 50}, {Wheat, 2}},
                    false,
                    false,
                    "closed",
                    {{Coins, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmPopupsTest, UpgradeCostRowsShowOwnedOverRequiredWithACheckmarkWhenEnough) {
    Own({{Coins, 70}}, {{Wheat, 1}});
    ConfirmUpgradePopup* popup = manager->OpenElement<ConfirmUpgradePopup>([](ConfirmUpgradePopup& p) {
        p.Setup(Price::CreatePrice({{Coins, 50}, {Wheat, 2}}), {}, "h", "s", "ok", "", "", "", "");
    });
    ASSERT_EQ(popup->itemListParent->childCount(), 2);
    std::vector<std::string> rows;
    for (int i = 0; i < 2; ++i) {
        auto* row = popup->itemListParent->GetChild(i)->gameObject()->GetComponent<UpgradeCostItemUi>();
        rows.push_back(row->amountText->text() + (row->checkmark->activeSelf() ? " done" : ""));
    }
    // The owned amount is not capped at the required one: 70 of 50 stays 70.
    EXPECT_THAT(rows, ::testing::ElementsAre("70/50 done", "1/2"));
}

}  // namespace
}  // namespace tolvan
